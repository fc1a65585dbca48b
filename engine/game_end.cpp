/*
 * End-of-game operations. sumUp shows the final margins and sets GameSummed. finishGame writes the
 * records and goes back to the menu through returnToMenu, the shared tail that closes links and
 * hides the table. Time-outs and cut tournament games only set gameOver and the GameOver phase,
 * and the flow controller later decides whether sumUp follows. Leaving, closing and a lost peer
 * drop the game without scoring it.
 */
#include "engine.h"
#include "scoring.h"

namespace kirra {

void Engine::sumUp() {
    const PerSeat<int> margin = finalMargins(s_.remaining);
    s_.finalShown = true;
    for (int seat : {1, 2}) board(seat, false, kKeepField, s_.remaining[seat], margin[seat]);
    // The result is seat 2's margin, the local player's.
    s_.result = margin[2];
    sound(s_.result < 0 ? SoundId::WKoBads : SoundId::WKoGood, false);
    // The total is the profile score from before the game plus this result.
    s_.total = s_.profileScore + s_.result;
    if (!isTournamentGame(s_.mode)) emit(fx::OpenDialog{fx::OpenDialog::Kind::GameInfo});
    s_.phase = Phase::GameSummed;
    if (s_.mode == GameMode::TournamentSeat1) {
        emit(fx::TournamentResult{s_.result});
        emit(fx::StopMoveClocks{});
    }
    note({.kind = GameMove::Kind::SumUp});
}

void Engine::finishGame() {
    const bool tournament = isTournamentGame(s_.mode);
    const bool account = s_.profileSlot == kAccountProfile;
    if (records_) {
        records_->storeMember(s_);
        records_->appendHistory(s_);
        if (tournament || account) records_->recordOnline(s_);
        records_->sendStatistics(s_);
    }
    // The end-of-cycle dialog comes every 25th game (games 25, 50, ...), and then no result sound
    // plays.
    if (!tournament && !account && s_.gameNumber % 25 == 0) {
        emit(fx::OpenDialog{fx::OpenDialog::Kind::EndOfCycle});
        if (s_.mode == GameMode::Local) emit(fx::OpenDialog{fx::OpenDialog::Kind::TopTenSubmission});
    } else if (s_.result > 0) {
        sound(SoundId::WKoGood, false);
    } else if (s_.result < 0) {
        sound(SoundId::WKoBads, false);
    }
    returnToMenu();
    if (tournament) emit(fx::OpenDialog{fx::OpenDialog::Kind::TournamentStatistics});
}

void Engine::returnToMenu() {
    emit(fx::CloseConnections{});
    emit(fx::HideTable{});
    emit(fx::ShowMenu{});
    // The main timer restarts at a 20 ms interval for the menu.
    emit(fx::MainTimer{true, 20});
    s_.tableActive = false;
    s_.menuActive = true;
    s_.phase = Phase::NoGame;
}

void Engine::requestLeave() {
    sound(SoundId::WOpenFo, false);
    if (s_.tableActive) emit(fx::Confirm{fx::Confirm::Kind::LeaveToMenu});
}

void Engine::requestClose() {
    if (s_.tableActive) emit(fx::Confirm{fx::Confirm::Kind::CloseProgram});
    else emit(fx::CloseProgram{});
}

void Engine::leaveGame() {
    emit(fx::GifRecording{false});
    // A tournament game keeps its club entry when abandoned.
    if (records_ && !isTournamentGame(s_.mode)) records_->removeMember(s_);
    if (isTournamentGame(s_.mode)) emit(fx::StopMoveClocks{});
    returnToMenu();
}

void Engine::abandonForExit() {
    emit(fx::GifRecording{false});
    if (records_ && !isTournamentGame(s_.mode)) records_->removeMember(s_);
    s_.tableActive = false;
    emit(fx::CloseProgram{});
}

void Engine::peerLost() {
    emit(fx::GifRecording{false});
    returnToMenu();
}

void Engine::tournamentTimeOut() {
    emit(fx::TournamentTimeOut{});
    emit(fx::StopMoveClocks{});
    sound(SoundId::WWrongs, false);
    emit(fx::TimeUpMessage{});
    s_.timedOut = true;
    s_.gameOver = true;
    s_.phase = Phase::GameOver;
}

void Engine::cutTournamentGame(bool summingUp) {
    emit(fx::StopMoveClocks{});
    // timedOut is set when the server link was lost, which later stops tournamentLinkEnded from
    // summing the game up.
    s_.timedOut = !summingUp;
    s_.gameOver = true;
    s_.phase = Phase::GameOver;
}

}  // namespace kirra

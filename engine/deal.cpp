/*
 * Sets up games and deals. beginGame resets the whole state and calls newDeal(false). newDeal
 * resets the scores, then either waits for the other program's deck or takes a deck from decks_,
 * deals it, sends it when serving, and calls startDeal. receiveDeal is the receiving side's path
 * into dealDeck and startDeal. startDeal picks the first bidder, resets the deal fields, draws the
 * table and sets startPending to 1; startRound moves it to 2.
 */
#include "engine.h"

namespace kirra {

namespace {

// Only spaces are trimmed; other blanks stay.
std::string trimTrailingBlanks(std::string name) {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

}  // namespace

void Engine::beginGame(const GameSetup& setup) {
    // Starts from a default state so that nothing of the previous game survives.
    s_ = GameState{};
    s_.mode = setup.mode;
    s_.profileSlot = setup.profileSlot;
    s_.gameNumber = setup.gameNumber;
    s_.profileScore = setup.profileScore;
    s_.rating = setup.rating;
    s_.fixedRules = setup.fixedRules;
    s_.seatName[1] = setup.mode == GameMode::Local ? "PC" : setup.opponentName;
    s_.seatName[2] = trimTrailingBlanks(setup.playerName);
    s_.tableActive = true;
    newDeal(false);
}

void Engine::startGameScores() {
    const int start = startingScore(rules());
    s_.remaining[1] = s_.remaining[2] = start;
    s_.bolts = {};
    s_.dealNumber = 0;
    s_.result = s_.total = 0;
    s_.gameOver = s_.finalShown = s_.timedOut = false;
}

void Engine::newDeal(bool continueGame) {
    if (!continueGame) startGameScores();
    if (!continueGame && receivesDeals(s_.mode)) {
        // The other program deals; the game counts its first deal already.
        s_.dealNumber = 1;
        s_.clientAwaitingDeck = true;
        s_.phase = Phase::NoGame;
        emit(fx::ShowTable{});
        emit(fx::WaitingForServer{});
        nameBubbles();
        for (int seat : {1, 2}) board(seat, false, kEraseField, s_.remaining[seat], kEraseField);
        emit(fx::RoundPanel{s_.dealNumber, Suit::None});
        emit(fx::MainTimer{false, 200});
        return;
    }
    const Deck deck = decks_.nextDeck();
    dealDeck(deck, false);
    if (s_.mode == GameMode::NetworkServer) emit(fx::SendDeal{deck, rules()});
    startDeal(true);
    // number records whether the deal continues a game (1) or starts one (0).
    note({.kind = GameMove::Kind::Deal, .number = continueGame ? 1 : 0, .deck = deck});
}

void Engine::receiveDeal(const Deck& deck, const std::optional<Rules>& dealRules) {
    // Rules are adopted before the starting score is computed from them.
    if (dealRules) options_.adoptRules(*dealRules);
    const bool first = s_.clientAwaitingDeck;
    s_.clientAwaitingDeck = false;
    // The game started before the server's rules were known: its scores start from them.
    if (first) s_.remaining[1] = s_.remaining[2] = startingScore(rules());
    const bool localGetsFirstTen =
        s_.mode == GameMode::NetworkClient || s_.mode == GameMode::TournamentSeat1;
    dealDeck(deck, localGetsFirstTen);
    startDeal(!first);
}

void Engine::dealDeck(const Deck& deck, bool localGetsFirstTen) {
    s_.deck = deck;
    // The deck is in the dealer's view, so in receiving seats the local seat 2 takes slots 1-10.
    const int firstTen = localGetsFirstTen ? 2 : 1;
    for (int seat : {1, 2}) s_.hands[seat] = Hand{};
    for (int i = 1; i <= 10; ++i) {
        s_.hands[firstTen][i] = deck[i];
        s_.hands[otherSeat(firstTen)][i] = deck[10 + i];
    }
    s_.talon = {deck[21], deck[22]};
    s_.secondTalon = {deck[23], deck[24]};
    s_.trump = Suit::None;
    // Hands are sorted with no trump, since the trump is not known before bidding.
    for (int seat : {1, 2}) s_.hands[seat].sort(s_.trump);
}

int Engine::firstBidder() const {
    // In local games the first bidder alternates by parity. Example: game 1, deal 1 gives 2 % 2 +
    // 1 = 1; deal 2 gives seat 2.
    if (s_.mode == GameMode::Local) return (s_.gameNumber + s_.dealNumber) % 2 + 1;
    // From the server's view odd deals open with seat 2; mirrored modes swap it, so on deal 1 a
    // client's first bidder is seat 1.
    const int serverView = s_.dealNumber % 2 == 1 ? 2 : 1;
    const bool mirrored =
        s_.mode == GameMode::NetworkClient || s_.mode == GameMode::TournamentSeat2;
    return mirrored ? otherSeat(serverView) : serverView;
}

void Engine::resetDeal() {
    s_.dealPoints = {};
    s_.finalShown = false;
    s_.cardInTrick = 1;
    s_.trickNumber = 1;
    s_.leadSuit = Suit::None;
    s_.trickCards = {};
    s_.playedCards.clear();
    s_.gameOver = false;
    s_.declarer = 0;
    s_.discardSlot = {};
    s_.discards = {};
    s_.contract = 0;
    s_.bid = kNoBid;
    s_.bidLimit = 0;
}

void Engine::startDeal(bool advanceDealNumber) {
    if (advanceDealNumber) ++s_.dealNumber;
    const int first = firstBidder();
    s_.phase = biddingPhase(first);
    s_.firstHand = s_.leader = s_.trickLeader = first;
    // resetDeal leaves phase, firstHand and the leaders untouched, so setting them first is safe.
    resetDeal();
    if (computer_) computer_->dealStarted();

    emit(fx::ShowTable{});
    for (int seat : {1, 2}) drawHand(seat);
    for (int row : {1, 2}) {
        emit(fx::PlaceCard{s_.talon[row - 1], Place::talon(row), false});
        emit(fx::PlaceCard{s_.secondTalon[row - 1], Place::secondTalon(row), false});
    }
    nameBubbles();
    for (int seat : {1, 2}) board(seat, seat == first, kEraseField, s_.remaining[seat], kEraseField);
    emit(fx::RoundPanel{s_.dealNumber, s_.trump});
    sound(SoundId::WTasoKo, false);
    // startPending 1 makes the action button show Start Round until startRound runs.
    s_.startPending = 1;
    emit(fx::MainTimer{false, 200});
    emit(fx::GifRecording{true});
}

void Engine::startRound() {
    s_.startPending = 2;
    if (s_.mode == GameMode::Local) {
        emit(fx::MainTimer{true, 200});
        // The computer's bid limit is computed once per deal, here.
        if (computer_) s_.bidLimit = computer_->computeBidLimit(s_, 1);
    }
    if (s_.mode == GameMode::NetworkServer || s_.mode == GameMode::TournamentSeat1)
        send({.kind = PeerMove::Kind::Begin});
    note({.kind = GameMove::Kind::StartRound, .number = s_.bidLimit});
}

void Engine::requestNextDeal() { emit(fx::RequestNextDeal{}); }

}  // namespace kirra

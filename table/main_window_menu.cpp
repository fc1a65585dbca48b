// The main window's menu buttons and the windows of a running or finished game.
#include "aux_header.h"
#include "data/extra_settings.h"
#include "change_name_dialog.h"
#include "end_of_game_window.h"
#include "game_info_window.h"
#include "history_window.h"
#include "main_window.h"
#include "menu_screen.h"
#include "message_box.h"
#include "music_player.h"
#include "options_dialog.h"
#include "sound_player.h"
#include "start_dialog.h"
#include "top_ten_window.h"

namespace kirra {

// The records turn the slot and the typed name and password into a GameSetup for the local club,
// and showTable does the rest.
void MainWindow::beginGame(int slot, const ClubMember& newPlayer) {
    // Every game that can begin here is one against the computer.
    showTable(parts_.records.choose(ClubKind::Local, slot, newPlayer));
}

// The steps run in a fixed order: the journal, then the computer's level, then the table screen,
// then the onGameBegun hook, and only then startGame, so the level and the hook are in place
// before the first deal.
void MainWindow::showTable(const GameSetup& setup) {
    if (parts_.journal) {
        // Only local games on a slot up to kNewPlayerProfile are journaled; any other game ends a
        // running journal instead.
        const bool journaled = setup.mode == GameMode::Local && setup.profileSlot <= kNewPlayerProfile;
        const ActiveMember& active = parts_.records.active();
        if (journaled) parts_.journal->begin({.member = active.member, .slot = active.slot});
        else parts_.journal->end();
    }
    chooseComputerLevel(setup.mode, setup.profileSlot);
    showScreen(table_);
    if (onGameBegun) onGameBegun();
    table_->startGame(setup);
}

void MainWindow::chooseComputerLevel(GameMode mode, int profileSlot) {
    // Without extra settings the level falls back to Faithful; levelForGame may still change it by
    // mode and profile slot.
    const ComputerLevel chosen = parts_.extraSettings ? parts_.extraSettings->computerLevel : ComputerLevel::Faithful;
    parts_.computer.setLevel(levelForGame(chosen, mode, profileSlot));
}

// The start dialog for a member of the club shown (slot 1..5) or a new player (slot 6); in a
// network game it also meets the peer before the game begins.
void MainWindow::openStartDialog(int slot) {
    // While the account row holds the last club place, that place opens the account game instead
    // of a member's start dialog.
    if (slot == kClubSlots && accountRowShown_) {
        openAccountGame();
        return;
    }
    Settings& settings = parts_.settings;
    std::optional<ClubMember> member;
    // A club slot maps to members[slot - 1], so slot 1 reads index 0; an empty place returns
    // without a dialog, and a slot above kClubSlots starts with no member.
    if (slot <= kClubSlots) {
        member = parts_.records.club(clubKind()).members[static_cast<std::size_t>(slot - 1)];
        if (!member) return;
    }
    StartDialog dialog(texts_, QString::fromStdString(settings.playerName), member, settings.netGame, this);
    // The source yields nothing when either the service's reply or its conversion by
    // publicAddressText fails.
    dialog.setPublicAddressSource([this]() -> std::optional<OwnAddress> {
        const auto reply = club_.publicAddress();
        const auto address = reply ? publicAddressText(*reply) : std::nullopt;
        if (!address) return std::nullopt;
        return OwnAddress{*address, QString::fromStdString(club_.endpoints().publicAddress)};
    });
    if (settings.netGame)
        dialog.setNetworkStart(QString::fromStdString(settings.peerAddress), QString::fromStdString(settings.peerPort),
                               [this, &dialog, &settings](const NetworkChoice& choice) {
                                   settings.peerPort = std::to_string(choice.port);
                                   if (!choice.server) settings.peerAddress = choice.address.toStdString();
                                   return waitForPeer(choice, dialog.name());
                               });
    if (dialog.exec() != QDialog::Accepted) return;
    settings.playerName = dialog.name().toStdString();
    // The new player is built from the dialog even for a member's slot; records.choose decides
    // which one is used.
    const ClubMember newPlayer{.name = dialog.name().toStdString(), .password = dialog.password().toStdString()};
    if (settings.netGame) beginNetworkGame(slot, newPlayer);
    else beginGame(slot, newPlayer);
}

void MainWindow::openTopTen() {
    TopTenWindow window(parts_.pictures, texts_, parts_.records.club(clubKind()).topTen,
                        clubKind() == ClubKind::Network, this);
    window.exec();
}

void MainWindow::openHistory() {
    // historySelection_ carries the chosen file from one opening to the next.
    HistoryWindow window(texts_, parts_.records.historyFolder(), historySelection_, this);
    addHeader(window, AuxWindow::History);
    window.exec();
    historySelection_ = window.selectedFile();
}

void MainWindow::openOptions() {
    Settings& settings = parts_.settings;
    OptionsDialog dialog(settings, parts_.pictures, parts_.dataFolder, this, scale().scale());
    if (parts_.extraSettings) {
        dialog.setPackDownloadAddress(parts_.extraSettings->packDownloadAddress);
        dialog.editComputerLevel(parts_.extraSettings->computerLevel);
    }
    connect(&dialog, &OptionsDialog::playSound, this, [this](const QString& name) { parts_.sounds.play(name); });
    AuxHeader* header = addHeader(dialog, AuxWindow::Options);
    // The header pointer may be null, so it is checked before the language is set; relabel then
    // redraws the main window's own texts.
    connect(&dialog, &OptionsDialog::languageChanged, this, [this, header](Language language) {
        if (header) header->setLanguage(language);
        relabel();
    });
    connect(&dialog, &OptionsDialog::speedChanged, table_, &TableScreen::setSpeed);
    // Fonts are rebuilt from the saved settings; the menu is redrawn only when it is the visible
    // screen.
    connect(&dialog, &OptionsDialog::fontsChanged, this, [this] {
        table_->setFonts(TableFonts(parts_.settings.fonts));
        if (screens_->currentWidget() == menu_) showMenu();
    });
    connect(&dialog, &OptionsDialog::windowSizeChanged, this, [this] { applyWindowSize(); });
    connect(&dialog, &OptionsDialog::looksChanged, this, &MainWindow::applyLooks);
    connect(&dialog, &OptionsDialog::soundChanged, this, [this](bool on) { parts_.sounds.setEnabled(on); });
    connect(&dialog, &OptionsDialog::musicChanged, this, [this](bool on) {
        if (parts_.music) parts_.music->setMusicOn(on);
    });
    // Designs, the club file shown and the animations are the menu's.
    connect(&dialog, &OptionsDialog::changed, this, [this] {
        if (screens_->currentWidget() == menu_) showMenu();
    });
    dialog.exec();
}

void MainWindow::toggleViewMode() {
    // Any value other than 1 becomes 1, so 1 → 2, 2 → 1, 0 → 1.
    parts_.settings.clubViewMode = parts_.settings.clubViewMode == 1 ? 2 : 1;
    showMenu();
}

void MainWindow::advanceCaptionColour() {
    // The colour cycles from 1 to the range's max. If the max were 4, then 4 → 1 and 1 → 2; a
    // stored 0 becomes 1.
    parts_.settings.captionColour = parts_.settings.captionColour % kCaptionColourRange.max + 1;
    showMenu();
}

// Returns the added header, which callers such as openOptions check for null.
AuxHeader* MainWindow::addHeader(QDialog& window, AuxWindow kind) {
    return addAuxHeader(window, parts_.pictures, parts_.dataFolder, kind, parts_.settings.language,
                        parts_.settings.auxDesignFull);
}

void MainWindow::showDialog(QDialog& dialog) {
    if (!unattended_) {
        dialog.exec();
        return;
    }
    // Nobody is there to press Ok: the window shows and closes by itself.
    dialog.show();
    // Closing right after show keeps a modal loop from blocking a run without a player.
    dialog.close();
}

void MainWindow::openGameDialog(fx::OpenDialog::Kind kind) {
    // Tournament statistics are queued with a zero timer, so they open after the current event
    // returns and never in unattended runs; kinds not listed here are ignored.
    if (kind == fx::OpenDialog::Kind::GameInfo) openGameInformation();
    else if (kind == fx::OpenDialog::Kind::EndOfCycle) showEndOfCycle();
    else if (kind == fx::OpenDialog::Kind::TopTenSubmission) offerSeriesToWorld();
    else if (kind == fx::OpenDialog::Kind::TournamentStatistics && !unattended_)
        QTimer::singleShot(0, this, &MainWindow::openTournamentTables);
}

void MainWindow::openGameInformation() {
    const GameState& s = parts_.engine.state();
    const ActiveMember& active = parts_.records.active();
    // Before the final result is shown, the figure is remaining[1] - remaining[2], e.g. 12 and 5
    // give 7.
    const int result = s.finalShown ? s.result : s.remaining[1] - s.remaining[2];
    const GameCountInput input{.gameNumber = s.gameNumber,
                               .cycleScore = active.member.cycleScore,
                               .result = result,
                               .rating = active.member.rating};
    GameInfoWindow window(texts_, QString::fromStdString(active.member.name), gameCount(input), this);
    addHeader(window, AuxWindow::GameInformation);
    showDialog(window);
}

void MainWindow::openChangeName() {
    ChangeNameDialog dialog(texts_, QString::fromStdString(parts_.records.active().member.name),
                            parts_.settings.netGame, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The rename is followed by the confirmation with no check of its outcome.
    parts_.records.rename(dialog.name().toStdString(), dialog.password().toStdString());
    tellModally(this, QMessageBox::Information, texts_(Word::NameAndPasswordChanged), texts_);
}

void MainWindow::showEndOfCycle() {
    const int place = parts_.records.lastPlace();
    // false marks an ordinary cycle; showAccountCycle passes true for an account cycle.
    EndOfGameWindow window(parts_.pictures, texts_, place, false, parts_.engine.state().total,
                           parts_.settings.auxDesignFull, this);
    addHeader(window, AuxWindow::EndOfGame);
    parts_.sounds.play(window.soundName());
    showDialog(window);
}

void MainWindow::reportWriteFailure(ClubRecords::WriteFailure failure) {
    // The history's message is a fixed text in every language.
    const QString message = failure == ClubRecords::WriteFailure::Club ? texts_(Word::ErrorOfDiskWriting)
                                                                       : QStringLiteral("Cann`t save history!");
    // Unattended runs write the message to the log instead of opening a box.
    if (unattended_) qWarning("%s", qUtf8Printable(message));
    else tellModally(this, QMessageBox::Critical, message, texts_);
}

}  // namespace kirra

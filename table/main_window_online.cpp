// The main window's side of the club's service: the start-up steps, the menu's figures and
// account row, and the account games.
#include <QEventLoop>

#include "account_window.h"
#include "auto_login.h"
#include "end_of_game_window.h"
#include "main_window.h"
#include "menu_screen.h"
#include "message_box.h"
#include "online/usage_reports.h"
#include "sound_player.h"
#include "world_stats_window.h"
#include "world_top_ten_submission.h"
#include "world_top_ten_window.h"

namespace kirra {

namespace {

// The first row of a world top ten: its score and nick.
std::optional<StatisticsReading> bestOf(const std::optional<TopTenRows>& rows) {
    // A missing reading gives nothing; otherwise only the first row is used.
    if (!rows) return std::nullopt;
    const TQivRecord& first = rows->front();
    return StatisticsReading{.value = first.score, .nick = first.nick, .country = first.country};
}

}  // namespace

void MainWindow::wireOnline() {
    // The engine keeps online records only when keepRecords is set; otherwise it gets a null
    // pointer.
    parts_.engine.setRecords(parts_.keepRecords ? &onlineRecords_ : nullptr);
    onlineRecords_.ui = accountGameUi();
    onlineRecords_.onAccountCycle = [this](int place, int reward) { showAccountCycle(place, reward); };
    menu_->setStatisticsSource([this](int figure) { return readStatistics(figure); });
}

void MainWindow::startOnline() {
    // The configuration is read and applied first, because the radio, the start report, the login
    // and the music all use the service set up here. The menu is redrawn at the end so its figures
    // and account row appear.
    serviceConfig_ = club_.serviceConfig();
    club_.applyConfiguration(serviceConfig_);
    prepareRadio();
    const std::string label = parts_.records.club(ClubKind::Local).installationLabel();
    // statRegistered becomes true and is saved only after a report succeeds, so a failed report is
    // retried at the next start.
    if (reportStart(club_, parts_.settings.statRegistered, label)) {
        parts_.settings.statRegistered = true;
        if (parts_.saveSettings) parts_.saveSettings();
    }
    autoLogin(club_, account_, parts_.dataFolder);
    loadMusic();
    communityTimer_.start();
    if (screens_->currentWidget() == menu_) showMenu();
}

std::optional<StatisticsReading> MainWindow::readStatistics(int figure) {
    switch (figure) {
        // Figures 1 and 2 share one statistics read: figure 1 is dynamicIq of x[2] and x[3],
        // figure 2 is x[0].
        case 1:
        case 2: {
            const auto stat = club_.statisticsRead(kGameNumber);
            if (!stat) return std::nullopt;
            const auto& x = stat->statX;
            return StatisticsReading{.value = figure == 1 ? dynamicIq(x[2], x[3]) : x[0], .nick = {}};
        }
        // Figures 3 to 5 read the first row of the world top ten for the game number and its two
        // offsets.
        case 3: return bestOf(club_.topTen(kGameNumber));
        case 4: return bestOf(club_.topTen(kGameNumber + kAndroidOffset));
        case 5: return bestOf(club_.topTen(kGameNumber + kAccountOffset));
        case kQivsFigure: {
            const auto balance = club_.qivsBalance(account_.user.nick);
            if (!balance) return std::nullopt;
            return StatisticsReading{.value = *balance, .nick = {}};
        }
        // Any figure number not matched above shows the member count.
        default: {
            const auto members = club_.memberCount();
            if (!members) return std::nullopt;
            return StatisticsReading{.value = *members, .nick = {}};
        }
    }
}

// The logged-in account's row for the menu's fifth place; nothing when it cannot be read.
std::optional<std::string> MainWindow::accountRow() {
    // No row while logged out or while the network game setting is on.
    if (!account_.loggedIn() || parts_.settings.netGame) return std::nullopt;
    const auto game = club_.accountGameRead(account_.user.nick, account_.user.pw);
    if (!game) return std::nullopt;
    const AccountRow row{.nick = account_.user.nick,
                         .cycleGames = game->konL,
                         .cycleScore = game->score,
                         .games = game->kon,
                         .rating = game->rating};
    return accountRowText(row, parts_.settings.clubViewMode);
}

AccountGameUi MainWindow::accountGameUi() {
    AccountGameUi ui;
    ui.playSound = [this](SoundId sound) { parts_.sounds.play(QString::fromLatin1(soundName(sound))); };
    ui.wait = [this](int ms) {
        // The window keeps painting while the flow waits.
        QEventLoop loop;
        // The delay is scaled by timeScale and truncated, e.g. 500 ms at 0.5 waits 250 ms; the
        // local loop keeps handling events until the timer quits it.
        QTimer::singleShot(static_cast<int>(ms * parts_.timeScale), &loop, &QEventLoop::quit);
        loop.exec();
    };
    ui.askYesNo = [this](AccountQuestion question) {
        // With nobody to answer, every question counts as no.
        if (unattended_) return false;
        const QString text = question == AccountQuestion::RepeatSettlement
                                 ? texts_(Word::CouldNotConnectToServer) + "\n" + texts_(Word::Repeat)
                                 : texts_(Word::UnableToWriteTheResultOfTheGame) + " " + texts_(Word::Repeat);
        return askYesNo(this, text, texts_);
    };
    // Every notice kind shows the same connection text.
    ui.showNotice = [this](AccountNotice) {
        if (unattended_) qWarning("%s", qUtf8Printable(texts_(Word::CouldNotConnectToServer)));
        else tellModally(this, QMessageBox::Warning, texts_(Word::CouldNotConnectToServer), texts_);
    };
    return ui;
}

bool MainWindow::beginAccountGame() {
    if (account_.state != AccountState::PlayingForRating || parts_.settings.netGame) return false;
    // A failed start goes back to the menu and reports false.
    if (!startAccountGame(club_, account_, onlineRecords_.ui)) {
        showMenu();
        return false;
    }
    // A running cycle goes on where it stopped; a new one starts like a new player's.
    const TQivGame& game = account_.game;
    GameSetup setup;
    setup.profileSlot = kAccountProfile;
    setup.playerName = account_.user.nick;
    // A cycle with games in it continues: kon 12 gives game 13 with the saved score and rating;
    // otherwise the setup keeps its defaults.
    if (game.konL > 0) {
        setup.gameNumber = game.kon + 1;
        setup.profileScore = game.score;
        setup.rating = game.rating;
    }
    // chooseOnline must see the setup before showTable starts the game.
    parts_.records.chooseOnline(setup);
    showTable(setup);
    return true;
}

void MainWindow::openAccountGame() {
    // Unattended runs skip the window, so the account state alone decides.
    if (!unattended_) {
        AccountWindow window(club_, account_, parts_.settings.language, parts_.pictures, parts_.dataFolder, true, this,
                             scale().scale());
        window.exec();
    }
    // Only "Play global rating" leads to a game; otherwise the menu stays as it is.
    if (account_.state == AccountState::PlayingForRating) beginAccountGame();
    else showMenu();
}

void MainWindow::openAccount() {
    parts_.sounds.play("WOpenFo");
    AccountWindow window(club_, account_, parts_.settings.language, parts_.pictures, parts_.dataFolder, false, this,
                         scale().scale());
    window.exec();
    showMenu();
}

void MainWindow::openWorldTopTen() {
    parts_.sounds.play("WOpenFo");
    if (refuseWorldTopTen(this, serviceConfig_.topTenAvailable, texts_)) return;
    // The local and network clubs' top tens go to the window next to the world lists.
    const LocalTopTens local{parts_.records.club(ClubKind::Local).topTen, parts_.records.club(ClubKind::Network).topTen};
    WorldTopTenWindow window(club_, parts_.settings, account_, local, parts_.pictures, texts_, worldCategory_,
                             scale().scale(), this);
    addHeader(window, AuxWindow::WorldTopTen);
    window.exec();
    // The chosen category is remembered for the next opening.
    worldCategory_ = window.scoreCategory();
}

void MainWindow::openWorldStats() {
    parts_.sounds.play("WOpenFo");
    WorldStatsWindow window(club_, parts_.settings, texts_, parts_.saveSettings, scale().scale(), this);
    addHeader(window, AuxWindow::WorldStats);
    window.exec();
}

void MainWindow::offerSeriesToWorld() {
    // Unattended runs never submit.
    if (unattended_) return;
    WorldTopTenSubmission dialog(club_, parts_.settings, parts_.pictures, texts_, parts_.engine.state().total,
                                 scale().scale(), this);
    addHeader(dialog, AuxWindow::WorldTopTen);
    dialog.submitSeries();
}

void MainWindow::showAccountCycle(int place, int reward) {
    if (unattended_) return;
    EndOfGameWindow window(parts_.pictures, texts_, place, true, parts_.engine.state().total,
                           parts_.settings.auxDesignFull, this);
    addHeader(window, AuxWindow::EndOfGame);
    parts_.sounds.play(window.soundName());
    showDialog(window);
    // The reward notice appears only for a positive reward, after the end-of-cycle window closes.
    if (reward > 0)
        tellModally(this, QMessageBox::Information,
                    texts_(Word::Qivs) + ": +" + QString::number(reward), texts_);
}

}  // namespace kirra

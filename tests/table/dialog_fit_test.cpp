// Every label and button text of the dialogs fits its widget, in every language, at the base
// scale and at window size 4: a text the player cannot read in full is a defect.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "club_server.h"
#include "data/settings.h"
#include "data/club_file.h"
#include "table/account_window.h"
#include "table/chat_window.h"
#include "table/contract_dialog.h"
#include "table/end_of_game_window.h"
#include "table/history_window.h"
#include "table/top_ten_window.h"
#include "table/game_info_window.h"
#include "table/options_dialog.h"
#include "table/passport_dialog.h"
#include "table/pictures.h"
#include "online/radio.h"
#include "table/qiv_cards_button.h"
#include "table/radio_window.h"
#include "table/speed_dialog.h"
#include "table/start_dialog.h"
#include "table/wait_dialog.h"
#include "table/tournament_tables_window.h"
#include "table/tournament_top_ten_window.h"
#include "table/world_stats_window.h"
#include "table/world_top_ten_submission.h"
#include "table/world_top_ten_window.h"
#include "club_server.h"

using namespace kirra;

namespace {

// The texts of a widget tree that do not fit: "<object>: <text>".
std::vector<std::string> clippedTexts(QWidget& root) {
    std::vector<std::string> clipped;
    for (QLabel* label : root.findChildren<QLabel*>()) {
        // Wrapping, multi-line and rich-text labels are skipped, since a single line's advance
        // width does not describe how they lay out.
        if (!label->isVisibleTo(&root) || label->wordWrap() || label->text().contains('\n') ||
            label->textFormat() == Qt::RichText)
            continue;
        // The single-line width is compared with the contents rectangle, the room left inside
        // frame and margins.
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            clipped.push_back(label->text().toStdString());
    }
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        // Our own buttons shrink their text to fit; Qt's check boxes and radio items do not.
        if (!button->isVisibleTo(&root) || qobject_cast<TQivCardsButton*>(button) || button->text().isEmpty())
            continue;
        // A button counts as clipped when its preferred width, which includes its text, exceeds
        // the width it was given.
        if (button->sizeHint().width() > button->width()) clipped.push_back(button->text().toStdString());
    }
    // Only the texts are collected, in the order found: labels first, then buttons.
    return clipped;
}

// The texts that do not fit on every page a dialog can show: the pages of its tab or stacked
// widgets are shown in turn.
std::vector<std::string> clippedTextsOnEveryPage(QDialog& dialog) {
    // The page each stack shows at first is checked here and again in the loops, so its clipped
    // texts can appear twice.
    std::vector<std::string> clipped = clippedTexts(dialog);
    const auto visit = [&](auto* pages) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            // Events are processed after each switch so the newly shown page is laid out before it
            // is measured.
            QApplication::processEvents();
            for (const std::string& text : clippedTexts(dialog)) clipped.push_back(text);
        }
    };
    // Each tab or stacked widget is left on its last page afterwards.
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) visit(tabs);
    for (QStackedWidget* stack : dialog.findChildren<QStackedWidget*>()) visit(stack);
    return clipped;
}

TEST(ClippedTexts, FindsALabelTooNarrowForItsText) {
    QDialog dialog;
    QLabel label("A text far too long for twenty pixels", &dialog);
    // Twenty pixels are far narrower than the text; adjustSize then grows the label to its size
    // hint so nothing is clipped.
    label.setGeometry(0, 0, 20, 20);
    dialog.show();
    EXPECT_EQ(clippedTexts(dialog), std::vector<std::string>{"A text far too long for twenty pixels"});
    label.adjustSize();
    EXPECT_TRUE(clippedTexts(dialog).empty());
}

struct DialogCase {
    const char* name;
    // Builds the dialog for one language's texts, that language and a scale factor; cases that
    // ignore the scale build the same dialog at both sizes.
    std::function<std::unique_ptr<QDialog>(const Texts&, Language, double scale)> make;
};

class DialogFit : public testing::TestWithParam<DialogCase> {};

Pictures& pictures() {
    // One Pictures is built on first use and shared by every case.
    static Pictures p;
    return p;
}

TEST_P(DialogFit, EveryTextFitsInEveryLanguageAndSize) {
    for (std::size_t l = 0; l < languageCount; ++l) {
        const Texts texts(static_cast<Language>(l));
        // Each language is tried at scales 1.0 and 1.7, giving two dialogs per language.
        for (double scale : {1.0, 1.7}) {
            std::unique_ptr<QDialog> dialog = GetParam().make(texts, static_cast<Language>(l), scale);
            dialog->show();
            // Showing and then processing events lets layouts settle before any width is read.
            QApplication::processEvents();
            const auto clipped = clippedTextsOnEveryPage(*dialog);
            // Only the first clipped text is printed; the check fails whenever any was found.
            EXPECT_TRUE(clipped.empty()) << GetParam().name << " in language " << l << " at scale " << scale
                                         << ": " << (clipped.empty() ? "" : clipped.front());
        }
    }
}

Settings& settings() {
    // One Settings is shared by all cases; fields one case sets, such as nick, city or
    // auxDesignFull, stay set for any case built after it.
    static Settings s;
    return s;
}

// A radio without a station list: the window shows its countries and the default station.
TRadio& radio() {
    static TRadio r("http://127.0.0.1:9/default.mp3", true);
    return r;
}

// The world windows show what a club that cannot be reached leaves them: the failure texts.
OnlineClub& club() {
    // The DeadClub is static, so the club it hands out lives until the program ends, past every
    // dialog built on it.
    static DeadClub dead;
    return *dead.club;
}

QString dataFolder() {
    // One temporary folder for all cases, removed only when the program ends.
    static QTemporaryDir folder;
    return folder.path();
}

// A long-named player from a long-named city.
TQivClient tournamentPlayer() {
    TQivClient own;
    own.nick = "Bartholomew";
    own.city = "Petropavlovsk";
    // Negative score and rating add a minus sign, so "-12345" is six characters wide.
    own.score = -12345;
    own.kon = 999;
    own.rating = -12;
    return own;
}

// The account window with no service behind it: every page shows its "No Connect" too.
std::unique_ptr<QDialog> accountWindow(Language language, double scale, bool loggedIn) {
    static DeadClub dead;
    static OnlineAccount account;
    // The account is reset on every call so a logged-in case leaves nothing behind for a
    // logged-out one.
    account = {};
    if (loggedIn) {
        account.state = AccountState::PlayingForRating;
        // Logged in means the PlayingForRating state with a long-named user from testUser.
        account.user = testUser("Bartholomew", "secret", "Yekaterinburg");
    }
    return std::make_unique<AccountWindow>(*dead.club, account, language, pictures(), dataFolder(), true, nullptr,
                                           scale);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFit,
    testing::Values(
        DialogCase{"contract", [](const Texts& t, Language, double s) { return std::make_unique<ContractDialog>(120, true, t, s); }},
        DialogCase{"speed", [](const Texts& t, Language, double s) { return std::make_unique<SpeedDialog>(4, t, s); }},
        DialogCase{"start", [](const Texts& t, Language, double) {
            // The start, wait, end of game, top ten, history and game information dialogs take no
            // scale, so each is checked at its single size twice.
            return std::make_unique<StartDialog>(t, "Mr.X", std::nullopt, true);
        }},
        DialogCase{"wait", [](const Texts& t, Language, double) {
            return std::make_unique<WaitDialog>(pictures(), t, true);
        }},
        DialogCase{"options", [](const Texts&, Language language, double s) {
            settings().language = language;
            // The language goes into the shared settings because this dialog is given the settings
            // rather than the language.
            return std::make_unique<OptionsDialog>(settings(), pictures(), dataFolder(), nullptr, s);
        }},
        DialogCase{"passport", [](const Texts&, Language language, double s) {
            settings().language = language;
            return std::make_unique<PassportDialog>(settings(), pictures(), s);
        }},
        DialogCase{"end of game", [](const Texts& t, Language, double) {
            return std::make_unique<EndOfGameWindow>(pictures(), t, 4, true, 321, false);
        }},
        DialogCase{"top ten", [](const Texts& t, Language, double) {
            return std::make_unique<TopTenWindow>(pictures(), t, installationClub().topTen, true);
        }},
        DialogCase{"history", [](const Texts& t, Language, double) {
            return std::make_unique<HistoryWindow>(t, dataFolder());
        }},
        DialogCase{"account logged out", [](const Texts&, Language language, double s) {
            return accountWindow(language, s, false);
        }},
        DialogCase{"account logged in", [](const Texts&, Language language, double s) {
            return accountWindow(language, s, true);
        }},
        DialogCase{"game information", [](const Texts& t, Language, double) {
            // gameCount builds the game figures from game number 25 and result 120.
            return std::make_unique<GameInfoWindow>(t, "Mr.X", gameCount({.gameNumber = 25, .result = 120}));
        }},
        DialogCase{"world top ten submission", [](const Texts& t, Language language, double s) {
            settings().language = language;
            settings().nick = "Wolfgang_1234";
            settings().city = "Petropavlovsk";
            return std::make_unique<WorldTopTenSubmission>(club(), settings(), pictures(), t, 1234, s);
        }},
        DialogCase{"world statistics", [](const Texts& t, Language, double s) {
            return std::make_unique<WorldStatsWindow>(club(), settings(), t, nullptr, s);
        }},
        DialogCase{"world top ten", [](const Texts& t, Language, double s) {
            settings().auxDesignFull = true;
            // An empty account and empty local top tens leave only what the dead club returns.
            return std::make_unique<WorldTopTenWindow>(club(), settings(), OnlineAccount{}, LocalTopTens{}, pictures(),
                                                       t, WorldCategory::WindowsScore, s);
        }},
        DialogCase{"tournament tables", [](const Texts& t, Language, double s) {
            return std::make_unique<TournamentTablesWindow>(
                club(), tournamentPlayer(), t, pictures(), [](int, int) { return false; }, [](SeatAction) {},
                [] { return TournamentTablesWindow::Seating{}; }, s);
        }},
        DialogCase{"chat", [](const Texts& t, Language language, double s) {
            // The board is built once, on the first chat case, over the dead club and the shared
            // data folder.
            static ChatBoard board(club(), dataFolder());
            settings().language = language;
            return std::make_unique<ChatWindow>(board, settings(), pictures(), t, s);
        }},
        DialogCase{"tournament top ten", [](const Texts& t, Language, double s) {
            return std::make_unique<TournamentTopTenWindow>(club(), tournamentPlayer(), pictures(), t, s);
        }},
        DialogCase{"radio", [](const Texts& t, Language, double s) {
            return std::make_unique<RadioWindow>(radio(), pictures(), t, s);
        }}),
    [](const testing::TestParamInfo<DialogCase>& info) {
        std::string name = info.param.name;
        // Spaces become underscores because gtest names allow only letters, digits and
        // underscores: "end of game" becomes "end_of_game".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace

// The world top ten, its submission and the world statistics against the club server we ship: what
// they draw from its records, what they write, and what they show when it cannot be reached.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "club_server.h"
#include "modal_answers.h"
#include "online/service_endpoints.h"
#include "tests/packs/http_responder.h"
#include "world_row_print.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"
#include "table/world_rows_view.h"
#include "table/world_stats_window.h"
#include "table/world_top_ten_submission.h"
#include "table/world_top_ten_window.h"

namespace kirra {

namespace {

using test::ModalAnswers;

// English texts for all tests, so labels are compared with English strings.
const Texts kTexts(Language::English);

// Built once on the first call and shared by every window the tests open.
Pictures& pictures() {
    static Pictures p;
    return p;
}

TQivRecord series(int score, const char* nick, const char* city, const char* country, char sex = 'M') {
    TQivRecord r;
    r.score = score;
    r.nick = nick;
    r.city = city;
    r.country = country;
    r.r07 = std::string(1, sex);
    // Matches the "#" fields that seriesRecord writes for a real submission.
    r.r09 = r.r10 = "#";
    return r;
}

Settings passport(const char* nick, const char* city) {
    Settings s;
    s.nick = nick;
    s.city = city;
    // The full design is the default here; TheSimpleDesignOffersTheThreeScoreTablesAsPictures
    // turns it off.
    s.auxDesignFull = true;
    return s;
}

QString labelText(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(name);
    // A missing label gives a marker text naming it, so the comparison fails legibly instead of
    // dereferencing null.
    return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

TQivCardsButton& button(const QWidget& window, const QString& name) {
    auto* found = window.findChild<TQivCardsButton*>(name);
    // A missing button throws, which gtest reports as a failure of the test.
    if (!found) throw std::runtime_error("no button " + name.toStdString());
    return *found;
}

void click(const QWidget& window, const QString& name) { button(window, name).click(); }

// A message box's text, and the box closed.
ModalAnswers::Answer readMessage(QString& text) {
    // The caller's string is captured by reference and must outlive the answer. The box is closed
    // with its first button.
    return [&text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->buttons().front()->click();
    };
}

// Types a passport into the passport dialog and takes it with Ok.
ModalAnswers::Answer givePassport(const char* nick, const char* city) {
    return [nick, city](QWidget& dialog) {
        // Checks that the modal is the passport dialog before typing into its fields.
        ASSERT_TRUE(dialog.inherits("kirra::PassportDialog"));
        dialog.findChild<QLineEdit*>("nick")->setText(QString::fromUtf8(nick));
        dialog.findChild<QLineEdit*>("city")->setText(QString::fromUtf8(city));
        click(dialog, "ok");
    };
}

// When a panel failed, the failure is recorded together with the panel's text, and a static empty
// table is returned so callers can still index it.
const WorldRows& shown(const WorldRowsView& view) {
    static const WorldRows none;
    EXPECT_TRUE(view.rows().has_value()) << "the panel says " << view.failedText().toStdString();
    return view.rows() ? *view.rows() : none;
}

std::size_t filledRows(const WorldRows& rows) {
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const WorldRow& r) { return !r.empty(); }));
}

// ---------------------------------------------------------------- the world top ten window

struct TopTenServer {
    ClubServer server;
    OnlineAccount account;

    TopTenServer() {
        // If the server did not start, the constructor seeds nothing, and each test stops at its
        // ASSERT_TRUE on running().
        if (!server.running()) return;
        OnlineClub& club = server.club();
        club.writeRecord(63, series(812, "Alex", "Riga", "1-014"));
        club.writeRecord(63, series(640, "Mira", "Brno", "1-016", 'W'));
        // A second Windows series under the same nick and city, so the passport's own entries list
        // holds two rows.
        club.writeRecord(63, series(500, "Alex", "Riga", "1-014"));
        club.writeRecord(163, series(300, "Droid", "Lyon", "3-034"));
        club.writeRecord(363, series(900, "Acc", "Oslo", "Norway", 'W'));
        // Logged in as the nick of the account table's only record, whose entries are matched by
        // the account.
        account.state = AccountState::LoggedIn;
        account.user.nick = "Acc";
        account.user.city = "Oslo";
    }

    std::unique_ptr<WorldTopTenWindow> open(Settings& settings, std::optional<WorldCategory> chosenBefore,
                                            const LocalTopTens& local = {}) {
        return std::make_unique<WorldTopTenWindow>(server.club(), settings, account, local, pictures(), kTexts,
                                                   chosenBefore);
    }
};

TEST(WorldTopTenWindow, ScoreTablesShowTheRecordsTheirCountAndThePlayersOwnEntries) {
    TopTenServer s;
    ASSERT_TRUE(s.server.running());
    Settings settings = passport("Alex", "Riga");
    const auto window = s.open(settings, WorldCategory::WindowsScore);
    EXPECT_EQ(labelText(*window, "title"), "WINDOWS. SCORE. GAMES IN CYCLE");
    const WorldRows& windows = shown(window->table());
    EXPECT_EQ(windows[0], (WorldRow{"1.", "1-014", "FaceMan16", "Alex", "Riga", "812"}));
    EXPECT_EQ(windows[1], (WorldRow{"2.", "1-016", "FaceWoman16", "Mira", "Brno", "640"}));
    EXPECT_EQ(windows[2], (WorldRow{"3.", "1-014", "FaceMan16", "Alex", "Riga", "500"}));
    EXPECT_EQ(filledRows(windows), 3u);
    EXPECT_EQ(labelText(*window, "count"), "Number of games: 3");
    // The own entries keep the places of the main table, rows 1 and 3.
    const WorldRows& own = shown(window->ownEntries());
    EXPECT_EQ(own[0], windows[0]);
    EXPECT_EQ(own[1], windows[2]);
    EXPECT_EQ(filledRows(own), 2u);

    // Buttons are numbered by category: 4 is Android score, 2 is account score, 6 is local games.
    click(*window, "category4");
    EXPECT_EQ(labelText(*window, "title"), "ANDROID. SCORE. GAMES IN CYCLE");
    EXPECT_EQ(shown(window->table())[0], (WorldRow{"1.", "", "FaceMan16", "Droid", "Lyon, 3-034", "300"}));
    EXPECT_EQ(labelText(*window, "count"), "Number of games: 1");
    EXPECT_EQ(filledRows(shown(window->ownEntries())), 0u) << "the passport has no Android series";

    // The account's table names the player by the account, not by the passport.
    click(*window, "category2");
    const WorldRow acc{"1.", "", "FaceWoman16", "Acc", "Oslo, Norway", "900"};
    EXPECT_EQ(shown(window->table())[0], acc);
    EXPECT_EQ(shown(window->ownEntries())[0], acc);
    EXPECT_EQ(window->scoreCategory(), WorldCategory::AccountScore);
    click(*window, "category6");
    EXPECT_EQ(window->category(), WorldCategory::LocalGames);
    // Moving to a table that is not a score table leaves the last score table as the one to
    // reopen.
    EXPECT_EQ(window->scoreCategory(), WorldCategory::AccountScore) << "remembered for the next opening";
}

TEST(WorldTopTenWindow, LoggedOutTheAccountTableHasNoOwnEntries) {
    TopTenServer s;
    ASSERT_TRUE(s.server.running());
    // A default account is logged out, so even a passport matching the record's nick brings no own
    // entries.
    s.account = OnlineAccount{};
    Settings settings = passport("Acc", "Oslo");
    const auto window = s.open(settings, WorldCategory::AccountScore);
    EXPECT_EQ(filledRows(shown(window->table())), 1u);
    EXPECT_EQ(filledRows(shown(window->ownEntries())), 0u);
}

TEST(WorldTopTenWindow, AccountPlayersByRatingWithThreeDecimals) {
    ClubServer server;
    ASSERT_TRUE(server.running());
    OnlineClub& club = server.club();
    const struct {
        const char* nick;
        const char* country;
        char sex;
        double rating;
    } players[] = {{"Second", "1-002", 'M', 12}, {"First", "1-030", 'W', 300.04}, {"Third", "2-005", 'M', -69.4}};
    for (const auto& p : players) {
        TQivUser user;
        user.nick = p.nick;
        user.pw = "secret1";
        user.city = "Town";
        user.country2 = p.country;
        user.sex = p.sex;
        TQivGame game;
        game.kon = 5;
        game.rating = p.rating;
        // Each player needs a user and a game before its rating is listed.
        ASSERT_TRUE(server.addPlayer(user, game)) << p.nick;
    }
    Settings settings = passport("Alex", "Riga");
    const auto window = std::make_unique<WorldTopTenWindow>(club, settings, OnlineAccount{}, LocalTopTens{}, pictures(),
                                                            kTexts, std::nullopt);
    click(*window, "category1");
    const WorldRows& rows = shown(window->table());
    // The rows come out by rating, highest first, though the players were added in another order.
    EXPECT_EQ(rows[0], (WorldRow{"1.", "1-030", "FaceWoman16", "First", "Town", "300,040"}));
    EXPECT_EQ(rows[1], (WorldRow{"2.", "1-002", "FaceMan16", "Second", "Town", "12,000"}));
    EXPECT_EQ(rows[2], (WorldRow{"3.", "2-005", "FaceMan16", "Third", "Town", "-69,400"}));
    EXPECT_EQ(filledRows(rows), 3u);
    // The rating table hides the game count and the own entries panel.
    EXPECT_FALSE(window->findChild<QLabel*>("count")->isVisibleTo(window.get()));
    EXPECT_FALSE(window->ownEntries().isVisibleTo(window.get()));
}

TEST(WorldTopTenWindow, LocalTablesAndTheTournament) {
    TopTenServer s;
    ASSERT_TRUE(s.server.running());
    Settings settings = passport("Alex", "Riga");
    LocalTopTens local{installationClub().topTen, installationClub().topTen};
    local.localGames[0] = {"Pavel", 990};
    local.netGames[0] = {"Netter", 455};
    // Only a score table chosen before is opened again.
    const auto window = s.open(settings, WorldCategory::LocalGames, local);
    // A local table chosen before is not reopened; the window opens on the Windows score table.
    EXPECT_EQ(window->category(), WorldCategory::WindowsScore);
    click(*window, "category6");
    EXPECT_EQ(labelText(*window, "title"), "WINDOWS. LOCAL GAMES WITH PC");
    EXPECT_EQ(shown(window->table())[0], (WorldRow{"1.", "", "", "Pavel", "", "990"}));
    // The installation table fills all ten rows, with only the first replaced.
    EXPECT_EQ(filledRows(shown(window->table())), 10u);
    click(*window, "category7");
    EXPECT_EQ(labelText(*window, "title"), "WINDOWS. NET GAMES");
    EXPECT_EQ(shown(window->table())[0].nick, "Netter");
    click(*window, "category5");
    EXPECT_EQ(labelText(*window, "title"), "WINDOWS. ONLINE TOURNAMENT");
    // The tournament's top ten is read from the club; nobody has played there yet.
    ASSERT_TRUE(window->table().rows().has_value());
    // The club answers with an empty table, not a failure.
    EXPECT_EQ(filledRows(*window->table().rows()), 0u);
}

TEST(WorldTopTenWindow, TheSimpleDesignOffersTheThreeScoreTablesAsPictures) {
    TopTenServer s;
    ASSERT_TRUE(s.server.running());
    Settings settings = passport("Alex", "Riga");
    settings.auxDesignFull = false;
    const auto window = s.open(settings, WorldCategory::WindowsScore);
    for (int category = 1; category <= kWorldCategoryCount; ++category) {
        // Only categories 2 to 4, the three score tables, get a button in the simple design.
        const bool offered = category >= 2 && category <= 4;
        EXPECT_EQ(window->findChild<TQivCardsButton*>(QStringLiteral("category%1").arg(category)) != nullptr, offered)
            << category;
    }
    EXPECT_TRUE(button(*window, "category3").text().isEmpty()) << "a picture, not a letter";
    click(*window, "category4");
    EXPECT_EQ(shown(window->table())[0].nick, "Droid");
}

TEST(WorldTopTenWindow, EachPanelOfAnUnreachableServiceSaysNoConnect) {
    DeadClub dead;
    Settings settings = passport("Alex", "Riga");
    OnlineAccount account;
    account.state = AccountState::LoggedIn;
    account.user.nick = "Acc";
    WorldTopTenWindow window(*dead.club, settings, account, LocalTopTens{}, pictures(), kTexts,
                             WorldCategory::WindowsScore);
    for (const WorldCategory category :
         {WorldCategory::WindowsScore, WorldCategory::AndroidScore, WorldCategory::AccountScore}) {
        // Switching by call rather than by click. Each service table and its own entries report
        // failure, and the count says No Connect.
        window.selectCategory(category);
        EXPECT_FALSE(window.table().rows().has_value()) << worldCategoryTitle(category).toStdString();
        EXPECT_FALSE(window.ownEntries().rows().has_value()) << worldCategoryTitle(category).toStdString();
        EXPECT_EQ(labelText(window, "count"), "Number of games: No Connect");
    }
    window.selectCategory(WorldCategory::AccountRating);
    EXPECT_FALSE(window.table().rows().has_value());
    // The local tables need no service.
    window.selectCategory(WorldCategory::NetGames);
    // The net games table comes from the local data and still shows with a dead club.
    EXPECT_TRUE(window.table().rows().has_value());
}

TEST(WorldTopTenWindow, ANewPassportBringsItsOwnEntries) {
    TopTenServer s;
    ASSERT_TRUE(s.server.running());
    Settings settings = passport("Nobody", "Nowhere");
    const auto window = s.open(settings, WorldCategory::WindowsScore);
    EXPECT_EQ(filledRows(shown(window->ownEntries())), 0u);
    ModalAnswers answers({givePassport("Alex", "Riga")});
    // The passport button opens the passport dialog modally; the queued answer fills it in and
    // takes it.
    click(*window, "passport");
    EXPECT_TRUE(answers.allGiven());
    EXPECT_EQ(settings.nick, "Alex");
    // The new nick matches two Windows series, and the category stays the same.
    EXPECT_EQ(filledRows(shown(window->ownEntries())), 2u);
    EXPECT_EQ(window->category(), WorldCategory::WindowsScore);
}

TEST(WorldTopTenWindow, APausedWorldTopTenIsRefusedWithAMessage) {
    QString told;
    ModalAnswers answers({readMessage(told)});
    // With true it shows nothing and returns false; with false it shows the unavailable message
    // and returns true.
    EXPECT_FALSE(refuseWorldTopTen(nullptr, true, kTexts));
    EXPECT_EQ(answers.given(), 0u);
    EXPECT_TRUE(refuseWorldTopTen(nullptr, false, kTexts));
    EXPECT_EQ(told, kTexts(Word::WorldTopTenTournamentIsTemporarilyUnavailable));
}

// A service that answers every request with the same damaged text.
struct DamagedService {
    // Declared before client and club because members are built in order and each is built from
    // the one before.
    HttpResponder responder;
    ServiceClient client{endpointsUnder(responder.address().toStdString())};
    OnlineClub club{client};

    explicit DamagedService(const QByteArray& reply) {
        // Every path answers with status 200 and the same body, so each panel reads the same
        // damaged text.
        for (const char* path : {"/records", "/account", "/stats"}) responder.serve(path, HttpAnswer(200, reply));
    }
};

TEST(WorldWindows, DamagedRepliesNeitherBreakNorStretchTheWindows) {
    Settings settings = passport("Alex", "Riga");
    settings.likeSent = false;
    // The widest top ten window over the four service tables, and the last like as shown.
    const auto show = [&settings](OnlineClub& club) {
        WorldTopTenWindow top(club, settings, OnlineAccount{}, LocalTopTens{}, pictures(), kTexts, std::nullopt);
        int width = 0;
        for (const char* category : {"category1", "category2", "category3", "category4"}) {
            click(top, category);
            top.grab();
            width = std::max(width, top.sizeHint().width());
        }
        WorldStatsWindow stats(club, settings, kTexts, {});
        stats.grab();
        return std::pair(width, labelText(stats, "LastLike"));
    };
    DamagedService empty("");
    // An empty reply gives the baseline width.
    const int plainWidth = show(empty.club).first;
    const QByteArray longText(4000, 'W');
    const QByteArray replies[] = {
        "$1 2 3 " + longText + " 1-001 " + longText + " M 5.7f # #*$" + longText + "#",
        "$" + longText + " " + longText + " 3 " + longText + " 5 6 7 8 9 10 11 12 13 14 15 16 17 " + longText + "#",
        "$99999999999999999999 x -5 ok no is $$$***\xff\xfe\x00 ~~~#",
        "ok$",
    };
    // Each damaged reply must leave the width at the baseline, and the last like no longer than
    // the 13 characters of the cut form.
    for (const QByteArray& reply : replies) {
        DamagedService damaged(reply);
        const auto [width, lastLike] = show(damaged.club);
        EXPECT_EQ(width, plainWidth) << reply.left(60).toStdString();
        EXPECT_LE(lastLike.size(), 13) << reply.left(60).toStdString();
    }
}

// ---------------------------------------------------------------- the submission

TEST(WorldTopTenSubmission, SendsTheSeriesUnderThePassportAndShowsThePlace) {
    ClubServer server;
    ASSERT_TRUE(server.running());
    server.club().writeRecord(63, series(900, "Best", "Kyiv", "1-002"));
    Settings settings = passport("Mira", "Brno");
    settings.countryCode = "1-016";
    settings.sex = 'W';
    // An existing 900 under game 63 puts the series of 640 at place 2.
    WorldTopTenSubmission dialog(server.club(), settings, pictures(), kTexts, 640);
    EXPECT_EQ(labelText(dialog, "nick"), "Mira");
    EXPECT_EQ(labelText(dialog, "city"), "Brno");
    EXPECT_EQ(labelText(dialog, "score"), "640");
    EXPECT_FALSE(dialog.findChild<QLabel*>("place")->isVisibleTo(&dialog));
    // submitSeries runs the dialog modally, and this answer clicks send and then close inside it.
    ModalAnswers answers({[](QWidget& window) {
        click(window, "send");
        click(window, "close");
    }});
    // Returns the place the service gave the series.
    EXPECT_EQ(dialog.submitSeries(), 2);
    EXPECT_TRUE(answers.allGiven());
    EXPECT_EQ(labelText(dialog, "place"), "2");
    EXPECT_TRUE(dialog.findChild<QLabel*>("place")->isVisibleTo(&dialog));
    EXPECT_FALSE(button(dialog, "send").isEnabled()) << "a series is sent once";

    const auto stored = server.club().topTen(63);
    ASSERT_TRUE(stored);
    // Index 1 is the second place.
    const TQivRecord& mine = (*stored)[1];
    EXPECT_EQ(mine.nick, "Mira");
    EXPECT_EQ(mine.city, "Brno");
    EXPECT_EQ(mine.country, "1-016");
    EXPECT_EQ(mine.score, 640);
    EXPECT_EQ(mine.r07, "W");
    EXPECT_EQ(mine.r08, "5.7f");
    EXPECT_EQ(mine.r09, "#");
}

TEST(WorldTopTenSubmission, ANickTheWorldTopTenCannotMatchKeepsSendDisabled) {
    ClubServer server;
    ASSERT_TRUE(server.running());
    for (const char* nick : {"Пётр", "Incognito!", "two words"}) {
        Settings settings = passport(nick, "Moscow");
        WorldTopTenSubmission dialog(server.club(), settings, pictures(), kTexts, 700);
        EXPECT_EQ(labelText(dialog, "nick"), QString::fromUtf8(nick));
        // The country label reads the same for each of these passports.
        EXPECT_EQ(labelText(dialog, "country"), "Russia");
        // Of these nicks only the one with the punctuation mark enables sending.
        EXPECT_EQ(button(dialog, "send").isEnabled(), std::string(nick) == "Incognito!") << nick;
    }
}

TEST(WorldTopTenSubmission, ThePassportMayBeMendedBeforeSending) {
    ClubServer server;
    ASSERT_TRUE(server.running());
    Settings settings = passport("Пётр", "Moscow");
    WorldTopTenSubmission dialog(server.club(), settings, pictures(), kTexts, 700);
    EXPECT_FALSE(button(dialog, "send").isEnabled());
    // Cancelling the passport dialog leaves the labels and the disabled send button as they were.
    ModalAnswers cancelled({[](QWidget& passportDialog) { click(passportDialog, "cancel"); }});
    click(dialog, "passport");
    EXPECT_TRUE(cancelled.allGiven());
    EXPECT_EQ(labelText(dialog, "nick"), "Пётр");
    EXPECT_FALSE(button(dialog, "send").isEnabled());
    ModalAnswers mended({givePassport("Petr", "Tver")});
    click(dialog, "passport");
    EXPECT_TRUE(mended.allGiven());
    EXPECT_EQ(labelText(dialog, "nick"), "Petr");
    EXPECT_EQ(labelText(dialog, "city"), "Tver");
    // A Latin nick with a valid city enables sending.
    EXPECT_TRUE(button(dialog, "send").isEnabled());
}

TEST(WorldTopTenSubmission, AFailedSendSaysSoAndMayBeTriedAgain) {
    DeadClub dead;
    Settings settings = passport("Mira", "Brno");
    WorldTopTenSubmission dialog(*dead.club, settings, pictures(), kTexts, 640);
    QString told;
    ModalAnswers answers({readMessage(told)});
    click(dialog, "send");
    // The failure message is shown and the dialog stays ready for another try, with no place.
    EXPECT_EQ(told, "Unable to save the game result!");
    EXPECT_TRUE(button(dialog, "send").isEnabled());
    EXPECT_FALSE(dialog.findChild<QLabel*>("place")->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.place(), 0);
}

// ---------------------------------------------------------------- the world statistics

struct StatsServer {
    ClubServer server;
    Settings settings = passport("Mira", "Brno");
    int saves = 0;

    StatsServer() {
        if (!server.running()) return;
        OnlineClub& club = server.club();
        // Two starts, one of them unique, giving 2 and 1.
        club.statisticsStart(1, 1);
        club.statisticsStart(1, 0);
        // The counters add up position by position: games with the PC 1+1 = 2, cycles 1, wins 120,
        // losses 45; net and online games come from the third and second calls.
        club.gameStatistics({1, 1, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        club.gameStatistics({1, 0, 0, 45, 0, 1, 0, 0, 0, 0, 0, 0});
        club.gameStatistics({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
        // One earlier like, so likes start at 1 with that nick as the last.
        club.like("Early");
        // Left unsent so the like button starts enabled.
        settings.likeSent = false;
    }

    std::unique_ptr<WorldStatsWindow> open() {
        // The callback counts how often the window asks for the settings to be saved.
        return std::make_unique<WorldStatsWindow>(server.club(), settings, kTexts, [this] { ++saves; });
    }
    // stat3 is the like count; a failed read counts as the default record's value.
    int likes() { return server.club().statisticsRead(63).value_or(TQivStat{}).stat3; }
};

TEST(WorldStatsWindow, ShowsTheCountersOfTheService) {
    StatsServer s;
    ASSERT_TRUE(s.server.running());
    const auto window = s.open();
    const std::pair<const char*, const char*> figures[] = {
        {"NumberOfStarts", "2"},          {"NumberOfUniqueStarts", "1"},    {"Likes", "1"},
        {"LastLike", "Early"},            {"GamesPlayedWithPc", "2"},       {"CyclesPlayedWithPc", "1"},
        {"WinningPeopleGameWithPc", "120"}, {"LossOfPeopleGameWithPc", "45"}, {"GamesPlayedNet", "1"},
        {"GamesPlayedOnline", "1"},
    };
    for (const auto& [name, value] : figures) EXPECT_EQ(labelText(*window, name), value) << name;
}

TEST(WorldStatsWindow, AFailedReadSaysNoConnectInTheFirstFigure) {
    DeadClub dead;
    Settings settings;
    WorldStatsWindow window(*dead.club, settings, kTexts, {});
    EXPECT_EQ(labelText(window, "NumberOfStarts"), "No Connect");
    // Only the first figure carries the failure; the others are blank.
    EXPECT_EQ(labelText(window, "Likes"), "");
}

TEST(WorldStatsWindow, ALikeUnderTheDefaultNickAsksForANickUntilItPasses) {
    StatsServer s;
    ASSERT_TRUE(s.server.running());
    s.settings.nick = kDefaultNick;
    const auto window = s.open();
    const auto typeNick = [](const char* nick) {
        return [nick](QWidget& box) {
            EXPECT_EQ(box.windowTitle(), "Nick");
            box.findChild<QLineEdit*>("nick")->setText(QString::fromUtf8(nick));
            click(box, "ok");
        };
    };
    // Each refused nick brings the box back. The nick with two words and the empty one are
    // refused, and a Cyrillic nick with underscore and digit is taken, so three answers are used.
    ModalAnswers answers({typeNick("two words"), typeNick(""), typeNick("Люба_7")});
    click(*window, "like");
    EXPECT_TRUE(answers.allGiven());
    EXPECT_EQ(s.settings.nick, "Люба_7") << "the nick is kept in the passport";
    EXPECT_TRUE(s.settings.likeSent);
    // The like and the new nick are saved once, and the button is disabled after it.
    EXPECT_EQ(s.saves, 1);
    EXPECT_FALSE(button(*window, "like").isEnabled());
    EXPECT_EQ(labelText(*window, "Likes"), "2");
    EXPECT_EQ(labelText(*window, "LastLike"), "Люба_7");
    EXPECT_EQ(s.likes(), 2);
    EXPECT_EQ(s.server.club().statisticsRead(63).value_or(TQivStat{}).stat4, "Люба_7");
}

TEST(WorldStatsWindow, CancellingTheNickSendsNothing) {
    StatsServer s;
    ASSERT_TRUE(s.server.running());
    s.settings.nick = kDefaultNick;
    const auto window = s.open();
    // Cancelling the nick box sends nothing: no save, the button stays enabled and the service
    // still counts one like.
    ModalAnswers answers({[](QWidget& box) { click(box, "cancel"); }});
    click(*window, "like");
    EXPECT_TRUE(answers.allGiven());
    EXPECT_EQ(s.settings.nick, kDefaultNick);
    EXPECT_FALSE(s.settings.likeSent);
    EXPECT_EQ(s.saves, 0);
    EXPECT_TRUE(button(*window, "like").isEnabled());
    EXPECT_EQ(s.likes(), 1);
}

TEST(WorldStatsWindow, APassportNickLikesAtOnceAndOnlyOnce) {
    StatsServer s;
    ASSERT_TRUE(s.server.running());
    {
        const auto window = s.open();
        // No answers are queued, because a nick taken from the passport needs no box.
        ModalAnswers answers({});
        click(*window, "like");
        EXPECT_EQ(answers.given(), 0u);
        EXPECT_EQ(labelText(*window, "LastLike"), "Mira");
        EXPECT_EQ(s.likes(), 2);
    }
    // The same settings object, now with likeSent set, opens the button disabled.
    const auto reopened = s.open();
    EXPECT_FALSE(button(*reopened, "like").isEnabled()) << "likeSent is kept";
}

TEST(WorldStatsWindow, ALikeTheServiceDidNotTakeChangesNothing) {
    DeadClub dead;
    Settings settings = passport("Mira", "Brno");
    settings.likeSent = false;
    int saves = 0;
    // When the service does not take the like, nothing is saved and the button stays enabled for
    // another try.
    WorldStatsWindow window(*dead.club, settings, kTexts, [&saves] { ++saves; });
    click(window, "like");
    EXPECT_FALSE(settings.likeSent);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(button(window, "like").isEnabled());
}

}  // namespace
}  // namespace kirra

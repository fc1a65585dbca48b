// The tournament tables window: what each seat button shows and allows, and the window against
// the club server we ship.
#include <gtest/gtest.h>

#include <QLabel>

#include "club_server.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"
#include "table/tournament_top_ten_window.h"
#include "table/world_rows_view.h"
#include "table/tournament_seats.h"
#include "table/tournament_tables_window.h"

namespace kirra {
namespace {

// A client with only nick and score set.
TQivClient player(const std::string& nick, int score) {
    TQivClient client;
    client.nick = nick;
    client.score = score;
    return client;
}

// Seat 1 is button A and seat 2 is button B.
TQivTable tableOf(const TQivClient& a, const TQivClient& b) {
    TQivTable table;
    table.seat(1) = a;
    table.seat(2) = b;
    return table;
}

// Each button is its text plus whether it is enabled. Rules shown by the cases: an empty A offers
// to take it only to a player seated nowhere. B shows Free, disabled, while A is empty, and offers
// to take it once A is occupied. An occupied seat shows "nick : score" disabled, except the
// player's own seat at A, which offers to log off. With the server off both buttons show ServerOff
// disabled.
TEST(TournamentSeats, ButtonsFollowWhoSitsWhere) {
    const Texts texts;
    const QString take = texts(Word::TakeThePlace), free = texts(Word::Free), off = texts(Word::ServerOff),
                  leave = texts(Word::LogOff);
    const TQivClient nobody, me = player("Me", 40), ann = player("Ann", -15);
    struct Case {
        const char* what;
        TQivTable table;
        bool seatedAnywhere, serverOn;
        SeatButton a, b;
    };
    const Case cases[] = {
        {"empty table", tableOf(nobody, nobody), false, true, {take, true}, {free, false}},
        {"empty table, seated elsewhere", tableOf(nobody, nobody), true, true, {take, false}, {free, false}},
        {"another at A", tableOf(ann, nobody), false, true, {"Ann : -15", false}, {take, true}},
        {"another at A, seated elsewhere", tableOf(ann, nobody), true, true, {"Ann : -15", false}, {take, false}},
        {"me at A", tableOf(me, nobody), true, true, {leave, true}, {take, false}},
        // Seat B cannot be left by the button, not even by its own player.
        {"me at B", tableOf(ann, me), true, true, {"Ann : -15", false}, {"Me : 40", false}},
        {"server off", tableOf(ann, nobody), false, false, {off, false}, {off, false}},
    };
    for (const Case& c : cases) {
        const auto buttons = seatButtons(c.table, "Me", c.seatedAnywhere, c.serverOn, texts);
        EXPECT_EQ(buttons[0], c.a) << c.what;
        EXPECT_EQ(buttons[1], c.b) << c.what;
    }
}

TEST(TournamentSeats, TableHintsNameTheFixedRules) {
    const Texts texts;
    const QString yes = texts(Word::Yes), no = texts(Word::No);
    for (int table : {1, 5, 6, 10}) {
        // Five lines: a heading and four rules. Only the 500-point start changes, on for tables 1
        // to 5 and off above.
        const QStringList lines = tableRulesHint(table, texts).split('\n');
        ASSERT_EQ(lines.size(), 5) << table;
        EXPECT_EQ(lines[0], texts(Word::Rules));
        EXPECT_EQ(lines[1], texts(Word::StartWith500Points) + ": " + (table <= 5 ? yes : no)) << table;
        EXPECT_EQ(lines[2], texts(Word::RoundingPointsTo5th) + ": " + yes);
        EXPECT_EQ(lines[3], texts(Word::Bolt) + ": " + no);
        EXPECT_EQ(lines[4], texts(Word::SitOnTheBarrel) + ": " + no);
    }
}

// Counts calls to the take callback and records each leave action the window asks for.
struct Opened {
    int takes = 0;
    std::vector<SeatAction> leaves;
};

Pictures& pictures() {
    // One Pictures, made on first use, serves every window here, so a test can render the expected
    // picture through the same instance.
    static Pictures shared;
    return shared;
}

// The take callback counts the call and returns false. The seating callback always returns the
// given seating; the default is what the DeadClub test uses while expecting nothing to be given
// up.
std::unique_ptr<TournamentTablesWindow> openTables(OnlineClub& club, const Texts& texts, Opened& opened,
                                                   TournamentTablesWindow::Seating seating = {}) {
    TQivClient own = player("Me", 0);
    return std::make_unique<TournamentTablesWindow>(
        club, own, texts, pictures(),
        [&opened](int, int) {
            ++opened.takes;
            return false;
        },
        [&opened](SeatAction action) { opened.leaves.push_back(action); }, [seating] { return seating; });
}

TEST(TournamentTablesWindow, WithoutAGameServerEverySeatIsOffAndTheSeatIsGivenUp) {
    ClubServer server;
    ASSERT_TRUE(server.running());
    const Texts texts;
    Opened opened;
    // The club answers but no game server is running. The seat held at table 4, seat 1, must be
    // released through the leave callback with SeatAction::Release, and every seat button shows
    // ServerOff disabled.
    auto window = openTables(server.club(), texts, opened, {.table = 4, .seat = 1});
    EXPECT_EQ(window->findChild<QLabel*>("greeting")->text(), "Server is off");
    EXPECT_EQ(window->findChild<QLabel*>("serverState")->text(), texts(Word::ServerOff));
    const QLabel* state = window->findChild<QLabel*>("statePicture");
    EXPECT_EQ(state->pixmap().toImage(), pictures().picture("GTourOff", state->size())) << "the server-off picture";
    for (int t = 1; t <= kTournamentTableCount; ++t)
        for (int s = 1; s <= 2; ++s) {
            EXPECT_EQ(window->seatButton(t, s)->text(), texts(Word::ServerOff));
            EXPECT_FALSE(window->seatButton(t, s)->isEnabled());
        }
    // The seat held while the server is off is released, not left by the button.
    ASSERT_FALSE(opened.leaves.empty());
    EXPECT_EQ(opened.leaves.front(), SeatAction::Release);
    EXPECT_TRUE(window->findChild<QLabel*>("ownPanel")->text().contains(texts(Word::YourPlace) + ": 1"));
}

TEST(TournamentTablesWindow, AClubThatDoesNotAnswerSaysNoConnect) {
    DeadClub dead;
    const Texts texts;
    Opened opened;
    // A DeadClub never answers: the window says NoConnect, disables the seats, and gives up
    // nothing.
    auto window = openTables(*dead.club, texts, opened);
    EXPECT_EQ(window->findChild<QLabel*>("greeting")->text(), texts(Word::NoConnect));
    EXPECT_TRUE(window->findChild<QLabel*>("ownPanel")->text().contains(texts(Word::NoConnect)));
    EXPECT_FALSE(window->seatButton(1, 1)->isEnabled());
    EXPECT_TRUE(opened.leaves.empty()) << "seated nowhere, nothing to give up";
}

TEST(TournamentTopTenWindow, TheOwnPlaceAndItsMedalInEachOrder) {
    ClubServer server;
    ASSERT_TRUE(server.running());
    DeadClub dead;
    Pictures pictures;
    const Texts texts;
    struct Case {
        OnlineClub* club;
        QString place;
        bool medal;
    };
    // The same checks run against an answering club and a DeadClub. Only the answering club yields
    // place 1, a medal and table rows, whichever of the three order buttons is clicked.
    for (const Case& c : {Case{&server.club(), texts(Word::YourPlace) + ": 1", true},
                          Case{dead.club.get(), texts(Word::YourPlace) + ": " + texts(Word::NoConnect), false}}) {
        TournamentTopTenWindow window(*c.club, player("Me", 0), pictures, texts);
        for (const char* order : {"orders", "orderr", "orderk"}) {
            window.findChild<TQivCardsButton*>(order)->click();
            EXPECT_EQ(window.findChild<QLabel*>("place")->text(), c.place) << order;
            EXPECT_EQ(!window.findChild<QLabel*>("medal")->pixmap().isNull(), c.medal) << order;
            // Nobody has played in the tournament yet; a club that does not answer has no table.
            EXPECT_EQ(window.table().rows().has_value(), c.medal) << order;
        }
    }
}

}  // namespace
}  // namespace kirra

/*
 * Tests deal scoring: scoreDealPoints, roundedTo5, finalMargins, and whole scripted deals played
 * through a Table. scoreDealPoints takes the rules, the declarer seat, the contract, each seat's
 * card points, the remaining scores and the bolt counts. Its table-driven cases cover a contract
 * made or failed, rounding defenders to 5, the barrel threshold, the end of the game, and bolt
 * penalties under three penalty rules carried from deal to deal. The last test queues a fixed deck
 * and plays three deals by pressing buttons and clicking slots in a set order. It then checks the
 * effects of collecting the tenth trick: reveal order, sounds, pauses and score boards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/buttons.h"
#include "engine/scoring.h"
#include "table_fixture.h"

namespace kirra {
namespace {

using test::card;

// Builds a PerSeat from seat 1's value and then seat 2's.
PerSeat<int> seats(int seat1, int seat2) { return {{seat1, seat2}}; }

// Every option off; each case turns on the one it is about.
const Rules kPlain{.roundTo5 = false, .bolts = false, .barrel = false};
const Rules kRounding{.roundTo5 = true, .bolts = false, .barrel = false};
const Rules kBarrel{.roundTo5 = false, .bolts = false, .barrel = true};

TEST(ScoreDeal, ContractRoundingBarrelAndEnd) {
    struct Case {
        const char* what;
        Rules rules;
        int declarer;
        int contract;
        PerSeat<int> points;
        PerSeat<int> remaining;
        PerSeat<int> after;
        bool made;
        bool over;
    };
    // Scores count down. A declarer who makes the contract loses the contract, not its points; one
    // who fails gains the contract. A defender loses its own points, rounded to 5 when that rule
    // is on. Example: declarer 1 takes 140 of 150 and fails, so 900 + 150 = 1050, while defender 2
    // loses 40, so 1000 − 40 = 960. With rounding, a defender's 33 becomes 35, so 1000 − 35 = 965.
    // With the barrel on, a defender at 120 or below loses nothing, but at 121 it loses its 40 and
    // drops to 81. The game is over once either seat is at or below 0, as 125 − 130 = −5 shows.
    const Case cases[] = {
        {"contract made with exactly its points", kPlain, 2, 120, seats(0, 120), seats(1000, 1000),
         seats(1000, 880), true, false},
        {"the declarer's points are never rounded up", kRounding, 2, 120, seats(2, 118),
         seats(1000, 1000), seats(1000, 1120), false, false},
        {"failed contract is added", kPlain, 1, 150, seats(140, 40), seats(900, 1000),
         seats(1050, 960), false, false},
        {"nothing is scored beyond the contract", kPlain, 2, 120, seats(10, 230), seats(1000, 1000),
         seats(990, 880), true, false},

        {"defender 33 rounded to 35", kRounding, 2, 80, seats(33, 87), seats(1000, 1000),
         seats(965, 920), true, false},
        {"defender 33 without rounding", kPlain, 2, 80, seats(33, 87), seats(1000, 1000),
         seats(967, 920), true, false},
        {"defender 32 rounded to 30", kRounding, 2, 80, seats(32, 88), seats(1000, 1000),
         seats(970, 920), true, false},
        {"defender 34 rounded to 35", kRounding, 2, 80, seats(34, 86), seats(1000, 1000),
         seats(965, 920), true, false},
        {"seat 2 as defender is rounded too", kRounding, 1, 80, seats(87, 33), seats(1000, 1000),
         seats(920, 965), true, false},

        {"on the barrel at 110 nothing is written off", kBarrel, 2, 80, seats(40, 80),
         seats(110, 1000), seats(110, 920), true, false},
        {"barrel off: 110 is written off", kPlain, 2, 80, seats(40, 80), seats(110, 1000),
         seats(70, 920), true, false},
        {"120 left is still on the barrel", kBarrel, 2, 80, seats(40, 80), seats(120, 1000),
         seats(120, 920), true, false},
        {"121 left is off the barrel", kBarrel, 2, 80, seats(40, 80), seats(121, 1000),
         seats(81, 920), true, false},
        {"125 left is written off normally", kBarrel, 2, 80, seats(40, 80), seats(125, 1000),
         seats(85, 920), true, false},
        {"from 125 the defender may drop below zero", kBarrel, 2, 100, seats(130, 110),
         seats(125, 1000), seats(-5, 900), true, true},
        {"the barrel does not spare a declarer", kBarrel, 2, 100, seats(20, 100), seats(1000, 110),
         seats(980, 10), true, false},

        {"the declarer reaching exactly zero ends the game", kPlain, 2, 100, seats(20, 100),
         seats(1000, 100), seats(980, 0), true, true},
        {"one point left plays on", kPlain, 2, 100, seats(20, 100), seats(1000, 101),
         seats(980, 1), true, false},
        {"both at or below zero", kPlain, 2, 100, seats(200, 100), seats(125, 100),
         seats(-75, 0), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bolt counts start at 0 here, so no case can owe a bolt penalty.
        const DealScore score =
            scoreDealPoints(c.rules, c.declarer, c.contract, c.points, c.remaining, seats(0, 0));
        EXPECT_EQ(score.remaining, c.after);
        EXPECT_EQ(score.contractMade, c.made);
        EXPECT_EQ(score.gameOver, c.over);
        EXPECT_EQ(score.boltPenalties, 0);
    }
}

// Remainders 1 and 2 round down and 3 and 4 round up: 33 → 35, 37 → 35, 119 → 120, 222 → 220.
TEST(RoundedTo5, RemaindersOneAndTwoDownThreeAndFourUp) {
    const std::pair<int, int> cases[] = {{0, 0},   {1, 0},   {2, 0},   {3, 5},    {4, 5},
                                         {5, 5},   {32, 30}, {33, 35}, {34, 35},  {36, 35},
                                         {37, 35}, {38, 40}, {119, 120}, {120, 120}, {222, 220}};
    for (auto [points, rounded] : cases) EXPECT_EQ(roundedTo5(points), rounded) << points;
}

// A seat's margin is the other seat's remaining minus its own, so the seat with less left gets a
// positive margin. Example: (300, −20) gives seat 1 −20 − 300 = −320. Equal scores give (0, 0).
TEST(FinalMargins, PositiveForTheSeatAhead) {
    struct Case {
        PerSeat<int> remaining;
        PerSeat<int> margins;
    };
    const Case cases[] = {
        {seats(300, -20), seats(-320, 320)},
        {seats(-75, 0), seats(75, -75)},
        {seats(500, -100), seats(-600, 600)},
        {seats(-5, -5), seats(0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(finalMargins(c.remaining), c.margins);
}

TEST(ScoreDealBolts, PenaltyRulesOverSeveralDeals) {
    // Seat 1 defends every deal: '0' takes nothing, 'x' takes 10. Seat 2 makes contract 100.
    struct Case {
        const char* what;
        int rule;
        std::string deals;
        std::string bolts;      // seat 1's count after each deal
        std::string penalties;  // 'P' where seat 1 pays 120
    };
    // Rule 1 pays on the third zero deal in a row, and any points reset the count: "00x000" counts
    // 1,2,0,1,2 and pays on the sixth deal, resetting to 0. Rule 2 lets points leave the count
    // alone, so "0x0x000" counts 1,1,2,2 and pays on the fifth deal. Rule 3 waits for the fifth
    // zero deal.
    const Case cases[] = {
        {"rule 1: points reset the count", 1, "00x000", "120120", ".....P"},
        {"rule 1: only three in a row count", 1, "0x0x000", "1010120", "......P"},
        {"rule 2: every third zero deal", 2, "0x0x000", "1122012", "....P.."},
        {"rule 2: the third zero deal after points", 2, "00x0", "1220", "...P"},
        {"rule 3: every fifth zero deal", 3, "00x0x000", "12233401", "......P."},
        {"rule 3: three zero deals cost nothing", 3, "000", "123", "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rules rules{.roundTo5 = false, .bolts = true, .boltPenalty = c.rule, .barrel = false};
        PerSeat<int> remaining = seats(1000, 1000), bolts = seats(0, 0);
        int expected = 1000;
        for (std::size_t deal = 0; deal < c.deals.size(); ++deal) {
            SCOPED_TRACE(deal + 1);
            const int taken = c.deals[deal] == '0' ? 0 : 10;
            const bool penalty = c.penalties[deal] == 'P';
            const DealScore score =
                scoreDealPoints(rules, 2, 100, seats(taken, 120 - taken), remaining, bolts);
            // Seat 1 loses what it took each deal. Every penalty deal here is a '0' deal, so on
            // those the score rises by the full 120.
            expected += penalty ? 120 - taken : -taken;
            EXPECT_EQ(score.bolts, seats(c.bolts[deal] - '0', 0));
            EXPECT_EQ(score.boltPenalties, penalty ? 1 : 0);
            EXPECT_EQ(score.remaining[1], expected);
            // Scores and bolt counts carry into the next deal, as they would in a game.
            remaining = score.remaining;
            bolts = score.bolts;
        }
    }
}

TEST(ScoreDealBolts, SingleDeals) {
    struct Case {
        const char* what;
        Rules rules;
        int declarer;
        PerSeat<int> points;
        PerSeat<int> boltsBefore;
        PerSeat<int> after;
        PerSeat<int> boltsAfter;
        int penalties;
    };
    const Rules rule1{.roundTo5 = true, .bolts = true, .boltPenalty = 1, .barrel = false};
    const Rules off{.roundTo5 = true, .bolts = false, .boltPenalty = 1, .barrel = false};
    // When both seats sit at 2 bolts and take nothing, both pay 120. Declarer 2 has also failed
    // contract 100, so it gets 1000 + 100 + 120 = 1220, and both counts reset. Any points taken,
    // even 2 that round to 0, clear the count. With bolts off, the counts pass through unchanged.
    const Case cases[] = {
        {"both seats pay in one deal", rule1, 2, seats(0, 0), seats(2, 2), seats(1120, 1220),
         seats(0, 0), 2},
        {"a defender's 2 points round to 0 but are no bolt", rule1, 2, seats(2, 118), seats(2, 0),
         seats(1000, 900), seats(0, 0), 0},
        {"a declarer without points pays too", rule1, 1, seats(0, 120), seats(2, 0),
         seats(1220, 880), seats(0, 0), 1},
        {"bolts off: nothing counted, nothing paid", off, 2, seats(0, 120), seats(2, 0),
         seats(1000, 900), seats(2, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DealScore score =
            scoreDealPoints(c.rules, c.declarer, 100, c.points, seats(1000, 1000), c.boltsBefore);
        EXPECT_EQ(score.remaining, c.after);
        EXPECT_EQ(score.bolts, c.boltsAfter);
        EXPECT_EQ(score.boltPenalties, c.penalties);
    }
}

// Seat 2 holds every heart and the high diamonds and takes all ten tricks: 92 card points in
// tricks, 7 laid away (Дп Кп) and 21 in the second talon (1п Тп), 120 in all.
Deck localTakesAllDeck() {
    return test::deckOf("9б Вб 9к Вк Дк Кк 1к Тк 9п Вп", "9ч Вч Дч Кч 1ч Тч Дб Кб 1б Тб", "Дп Кп",
                        "1п Тп");
}

// Each king is led before its queen, so no marriage is declared.
const char* const kLeadsWithoutMarriage[] = {"Тч", "1ч", "Кч", "Дч", "Вч",
                                             "9ч", "Тб", "1б", "Кб", "Дб"};

// Plays one deal from the start button with seat 2 as declarer; `last` receives the effects of
// collecting the tenth trick.
void playLocalDeclarerDeal(test::Table& t, int contract, Effects& last) {
    // The first press starts the deal from its start button.
    t.flow.pressAction();
    // The computer (limit 0) opens only when it must and passes as soon as it may.
    auto bidding = [&] {
        return t.state().phase == Phase::BidSeat1 || t.state().phase == Phase::BidSeat2;
    };
    // Seat 1's bidding turns are advanced by the timer and seat 2's by the action button. The cap
    // of ten rounds ends the loop if the auction never finishes, and the assertions after it catch
    // that case.
    for (int i = 0; i < 10 && bidding(); ++i) {
        if (t.state().phase == Phase::BidSeat1) t.flow.timerTick();
        else t.flow.pressAction();
    }
    ASSERT_EQ(t.state().phase, Phase::AuctionOver);
    ASSERT_EQ(t.state().declarer, 2);
    // Two presses move the deal from the end of the auction to the taken talon.
    t.flow.pressAction();
    t.flow.pressAction();
    ASSERT_EQ(t.state().phase, Phase::TalonTaken);
    // Seat 2 lays away the two cards the deck comment counts as 7 points, then confirms with the
    // action button.
    t.flow.clickHandSlot(t.slotOf(2, "Дп"));
    t.flow.clickHandSlot(t.slotOf(2, "Кп"));
    t.flow.pressAction();
    ASSERT_EQ(t.state().phase, Phase::Discarded);
    t.flow.contractChosen(contract);
    t.flow.pressAction();
    ASSERT_EQ(t.state().phase, Phase::PlaySeat2);
    // After each lead the timer lets seat 1 answer, and seat 2 must win the trick and lead again.
    // The effects of each trick are fetched and dropped, so `last` holds only those from
    // collecting the tenth trick.
    for (const char* lead : kLeadsWithoutMarriage) {
        t.flow.clickHandSlot(t.slotOf(2, lead));
        t.flow.timerTick();
        ASSERT_EQ(t.state().phase, Phase::TrickDone) << lead;
        ASSERT_EQ(t.state().leader, 2) << lead;
        t.effects();
        t.flow.pressAction();
    }
    last = t.effects();
}

// Gives names such as "talon1" or "second2"; any place other than the two talons shows as "other"
// with its index.
std::string placeText(const Place& p) {
    const char* kind = p.kind == Place::Kind::Talon         ? "talon"
                       : p.kind == Place::Kind::SecondTalon ? "second"
                                                            : "other";
    return kind + std::to_string(p.index);
}

TEST(DealScoring, ScriptedDealsCountTheHiddenCardsForTheDeclarer) {
    struct Case {
        const char* what;
        bool start500;
        bool fly;
    };
    // One run starts from 1000 with cards laid face up; the other starts from 500 with flip
    // animations.
    for (const Case c : {Case{"from 1000, cards laid open", false, false},
                         Case{"from 500, cards flipped", true, true}}) {
        SCOPED_TRACE(c.what);
        test::Table t;
        t.options = FixedOptions(Rules{.start500 = c.start500}, c.fly);
        // The same deck is queued three times, so every deal plays identically and only the bolt
        // count changes.
        for (int i = 0; i < 3; ++i) t.decks.queued.push_back(localTakesAllDeck());
        t.begin();
        const int start = c.start500 ? 500 : 1000;

        for (int deal = 1; deal <= 3; ++deal) {
            SCOPED_TRACE("deal " + std::to_string(deal));
            Effects last;
            playLocalDeclarerDeal(t, 120, last);
            ASSERT_FALSE(HasFatalFailure());
            const GameState& s = t.state();
            // Seat 1 takes nothing three times in a row: the third deal costs it 120.
            const bool penalty = deal == 3;
            EXPECT_EQ(s.phase, Phase::DealOver);
            EXPECT_EQ(s.dealPoints, seats(0, 120));
            // The declarer loses 120 each deal, and seat 1 stays at the start until the third
            // deal's penalty. From 500, deal 3 leaves (500 + 120, 500 − 360) = (620, 140).
            EXPECT_EQ(s.remaining, seats(start + (penalty ? 120 : 0), start - 120 * deal));
            EXPECT_EQ(s.bolts, seats(penalty ? 0 : deal, 0));
            EXPECT_EQ(actionButtons(s).action, (ButtonState{Caption::NextRound, 0, true}));

            // The second talon, then the laid-away cards, are turned face up before the verdict.
            std::vector<std::string> trace, reveals;
            std::vector<SoundId> sounds;
            int pauses = 0;
            for (const Effect& e : last) {
                // In flip mode the cards are revealed only by Flip effects, so a face-up PlaceCard
                // must not appear.
                if (const auto* p = std::get_if<fx::PlaceCard>(&e); p && p->faceUp) {
                    EXPECT_FALSE(c.fly);
                    reveals.push_back(p->card.utf8() + "@" + placeText(p->place));
                    trace.push_back(reveals.back());
                } else if (const auto* f = std::get_if<fx::Flip>(&e)) {
                    reveals.push_back(f->card.utf8() + "@" + placeText(f->place));
                    trace.push_back(reveals.back());
                } else if (const auto* snd = std::get_if<fx::Sound>(&e)) {
                    sounds.push_back(snd->sound);
                    trace.push_back(soundName(snd->sound));
                    // The talon sounds wait only while no flip animation paces them.
                    const bool talon =
                        snd->sound == SoundId::WPrik_1 || snd->sound == SoundId::WPrik_2;
                    // Talon sounds block only when no flip paces them, and among the other sounds
                    // only the penalty sound blocks.
                    EXPECT_EQ(snd->blocking, talon ? !c.fly : snd->sound == SoundId::WKoloNo)
                        << soundName(snd->sound);
                } else if (const auto* pause = std::get_if<fx::Pause>(&e)) {
                    EXPECT_EQ(pause->ms, 200);
                    ++pauses;
                }
            }
            // The second talon is revealed before the laid-away cards, each in index order.
            EXPECT_EQ(reveals, (std::vector<std::string>{"1п@second1", "Тп@second2", "Дп@talon1",
                                                         "Кп@talon2"}));
            // With flips the two talon sounds alternate over the four cards.
            std::vector<SoundId> expected = {SoundId::WPrik_1, SoundId::WPrik_2};
            if (c.fly) expected.insert(expected.end(), {SoundId::WPrik_1, SoundId::WPrik_2});
            expected.push_back(SoundId::WKoGutX);
            if (penalty) expected.push_back(SoundId::WKoloNo);
            EXPECT_EQ(sounds, expected);
            EXPECT_EQ(pauses, c.fly ? 4 : 0);
            // Gives an item's position in the trace, or the trace's length when the item is
            // missing.
            auto at = [&](const std::string& item) {
                return std::find(trace.begin(), trace.end(), item) - trace.begin();
            };
            // Without flips, the first talon sound comes before the first laid-away card is shown,
            // and the second sound comes after the second talon's last card.
            if (!c.fly) {
                EXPECT_LT(at("WPrik_1"), at("Дп@talon1"));
                EXPECT_GT(at("WPrik_2"), at("Тп@second2"));
            }
            EXPECT_GT(at("WKoGutX"), at("Кп@talon2"));

            // Boards: the declarer's with contract, remaining and points; neither has the turn.
            const auto boards = test::effectsOfType<fx::ScoreBoard>(last);
            // Keeps the last board sent for the seat, or a default board if none was sent, which
            // the seat checks then catch.
            auto lastBoard = [&](int seat) {
                fx::ScoreBoard found{};
                for (const auto& b : boards)
                    if (b.seat == seat) found = b;
                return found;
            };
            const fx::ScoreBoard declarerBoard = lastBoard(2), defenderBoard = lastBoard(1);
            EXPECT_EQ(declarerBoard.seat, 2);
            // The declarer board's fields hold, in order checked, the contract in third, the
            // remaining score in second, and the card points in first.
            EXPECT_EQ(declarerBoard.third, 120);
            EXPECT_EQ(declarerBoard.second, s.remaining[2]);
            EXPECT_EQ(declarerBoard.first, 120);
            EXPECT_FALSE(declarerBoard.isTurn);
            EXPECT_EQ(defenderBoard.seat, 1);
            EXPECT_EQ(defenderBoard.second, s.remaining[1]);
            EXPECT_EQ(defenderBoard.first, 0);
            EXPECT_EQ(defenderBoard.bolts, s.bolts[1]);
            EXPECT_FALSE(defenderBoard.isTurn);

            // No press after the third deal, so the final state stays on the deal just checked.
            if (deal < 3) t.flow.pressAction();  // next round
        }
    }
}

}  // namespace
}  // namespace kirra

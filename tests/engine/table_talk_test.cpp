/*
 * Checks what the engine tells the table while deals run: which score board carries the turn
 * marker, the log lines for bids, the contract, tricks, marriages and the result, and the shake
 * and log line for a refused card. The turn-marker test plays seeded random games through the
 * autopilot, draining effects after every step and comparing the marker with the seat the phase
 * waits for. The other two tests use a fixed deck and replay one opening through flow-controller
 * calls in the exact order the phases require: start, bid, computer pass, open, take, mark two
 * cards, confirm, contract, confirm.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "ai/autopilot.h"
#include "engine/scoring.h"
#include "seeded_game.h"
#include "table_fixture.h"

namespace kirra {
namespace {

using Fact = fx::Log::Fact;

// The seat whose move the table waits for; 0 when nobody's.
int awaitedSeat(const GameState& s) {
    // Bidding and play phases name their own seat; from the end of the auction until play begins
    // the declarer acts; after a trick the leader, who has just won it, collects.
    switch (s.phase) {
    case Phase::BidSeat1:
    case Phase::PlaySeat1: return 1;
    case Phase::BidSeat2:
    case Phase::PlaySeat2: return 2;
    case Phase::AuctionOver:
    case Phase::TalonOpen:
    case Phase::TalonTaken:
    case Phase::DiscardMarked:
    case Phase::Discarded:
    case Phase::ContractSet: return s.declarer;
    case Phase::TrickDone: return s.leader;
    default: return 0;
    }
}

TEST(TurnMarker, PointsAtTheAwaitedSeatThroughWholeGames) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        test::SeededGame game(seed, FixedOptions{}, static_cast<int>(seed));
        Engine& engine = game.engine;
        Autopilot& pilot = game.pilot;
        // Value-initialised to false, so before any ScoreBoard effect arrives both boards count as
        // unmarked.
        PerSeat<bool> marker{};
        int steps = 0, marriages = 0;
        do {
            for (const Effect& e : engine.takeEffects()) {
                // Each ScoreBoard effect overwrites its seat's flag, so the last one in a batch
                // decides.
                if (auto* b = std::get_if<fx::ScoreBoard>(&e)) marker[b->seat] = b->isTurn;
                if (auto* l = std::get_if<fx::Log>(&e)) marriages += l->fact == Fact::Marriage;
            }
            const GameState& s = engine.state();
            // In a do-while, continue jumps to the condition, so the autopilot still steps while
            // no game is running.
            if (s.phase == Phase::NoGame) continue;
            const int seat = awaitedSeat(s);
            // Exactly one board may be marked, the awaited one; when awaitedSeat returns 0 both
            // must be off.
            for (int board : {1, 2})
                ASSERT_EQ(marker[board], board == seat)
                    << "seed " << seed << " " << phaseName(s.phase) << " board " << board;
        } while (pilot.step() && ++steps < 100000);
        EXPECT_GT(marriages, 0) << "seed " << seed;  // the moment after a marriage was seen
    }
}

// Seat 2 bids 100 and declares; seat 1 passes. The answer to a lead is the first legal card.
class DealLog : public ::testing::Test {
protected:
    // A fresh table per test, so scripted plays and counters never carry over.
    test::Table t;
    // Every log line seen so far, in the order the engine emitted it.
    std::vector<fx::Log> lines;

    void SetUp() override {
        // Slots 1-10 go to seat 1, 11-20 to seat 2, then the talon and the second talon.
        t.decks.queued.push_back(test::deckOf("9ч 1ч Тч 9к 1к Тк 9б Вб Дб Кб",  //
                                              "Дч Кч Дк Кк Вк 1б Тб Вп Дп Кп",  //
                                              "9п 1п", "Тп Вч"));
        t.begin({.gameNumber = 2, .playerName = "Mr.X"});
        t.flow.pressAction();  // start
        t.flow.pressAction();  // 100
        t.flow.timerTick();    // the computer passes
        t.flow.pressAction();  // open
        t.flow.pressAction();  // take
        // Slots are looked up after the take, because the talon cards have moved into seat 2's
        // hand.
        t.flow.clickHandSlot(t.slotOf(2, "9п"));
        t.flow.clickHandSlot(t.slotOf(2, "1п"));
        // Confirms the two marked cards as the discard.
        t.flow.pressAction();
        t.flow.contractChosen(100);
        t.flow.pressAction();
        // Collects the bid, pass and contract lines that the opening produced.
        take();
    }

    // takeEffects empties the engine's queue, so each line is appended once.
    void take() {
        for (const auto& l : test::effectsOfType<fx::Log>(t.effects())) lines.push_back(l);
    }

    // The scan has no upper bound, so the seat must hold at least one legal card.
    int firstLegal(int seat) const {
        for (int slot = 1;; ++slot)
            if (!isIllegalCard(t.state(), seat, slot)) return slot;
    }
};

TEST_F(DealLog, TellsBidsContractMarriagesTricksAndTheResult) {
    const std::vector<fx::Log> opening{
        {.fact = Fact::Bid, .seat = 2, .number = 100},
        {.fact = Fact::Pass, .seat = 1},
        {.fact = Fact::Contract, .seat = 2, .number = 100},
    };
    EXPECT_EQ(lines, opening);
    lines.clear();

    // Snapshot of the scores, to measure what the deal writes off.
    const PerSeat<int> before = t.state().remaining;
    int marriagePoints = 0;
    // Seat 2 is played by hand, collecting is done with the action button, and every other phase,
    // including the computer's turns, is advanced with the timer.
    while (t.state().phase != Phase::DealOver) {
        const Phase phase = t.state().phase;
        if (phase == Phase::TrickDone) {
            // Copied before pressAction, since collecting clears the trick; at TrickDone the
            // leader is the trick's winner.
            const std::array<CardCode, 2> trick = t.state().trickCards;
            const int winner = t.state().leader;
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), (fx::Log{.fact = Fact::Trick, .seat = winner,
                                             .number = trick[0].points() + trick[1].points()}));
            t.flow.pressAction();
        } else if (phase == Phase::PlaySeat2) {
            const Hand hand = t.state().hands[2];
            // Leading a queen whose king is held after the first trick declares the marriage.
            const bool lead = t.state().cardInTrick == 1;
            const int slot = lead ? 1 : firstLegal(2);
            // Read before the click, because playing removes the card from the hand.
            const CardCode card = hand[slot];
            t.flow.clickHandSlot(slot);
            if (lead && t.state().trickNumber > 1 && card.rank() == Rank::Queen &&
                hand.holds(CardCode(Rank::King, card.suit()), 10))
                marriagePoints += marriageValue(card.suit());
        } else {
            t.flow.timerTick();
        }
        take();
    }

    const GameState& s = t.state();
    int trickPoints = 0, declared = 0;
    for (const fx::Log& l : lines) {
        if (l.fact == Fact::Trick) trickPoints += l.number;
        if (l.fact == Fact::Marriage) declared += marriageValue(l.suit);
    }
    EXPECT_EQ(trickPoints, 120 - 23);  // all but the laid-away 9п 1п and the second talon Тп Вч
    EXPECT_EQ(declared, marriagePoints);
    ASSERT_GE(lines.size(), 3u);
    // The contract is made when seat 2's deal points reach 100.
    const bool made = s.dealPoints[2] >= 100;
    // The deal ends with three lines: the result, then each seat's write-off, declarer first.
    const std::vector<fx::Log> end(lines.end() - 3, lines.end());
    const std::vector<fx::Log> expected{
        {.fact = made ? Fact::Made : Fact::Failed, .seat = 2, .number = 100, .points = s.dealPoints[2]},
        {.fact = Fact::WrittenOff, .seat = 2, .number = made ? -100 : 100},
        {.fact = Fact::WrittenOff, .seat = 1, .number = -roundedTo5(s.dealPoints[1])},
    };
    EXPECT_EQ(end, expected);
    // Only seat 1's written-off points change its score, e.g. a fall of roundedTo5 of its deal
    // points.
    EXPECT_EQ(s.remaining[1] - before[1], -roundedTo5(s.dealPoints[1]));
}

TEST(RefusedCard, ShakesAndSaysWhy) {
    struct Case {
        const char* lead;     // seat 1's lead in the fourth trick
        const char* refused;  // seat 2's answer that breaks the rule
        Fact why;
    };
    // Seat 2 declares hearts by marriage in the second trick and then holds no diamonds.
    const Case cases[] = {{"1к", "Кп", Fact::FollowSuit}, {"9б", "Кп", Fact::PlayTrump}, {"9б", "Дк", Fact::PlayTrump}};
    // A new table per case, so the scripted plays and the deal start fresh each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lead) + " " + c.refused);
        test::Table t;
        t.decks.queued.push_back(test::deckOf("9б 1б Тб Кб Дб Вб 9к 1к Тк 9ч",  //
                                              "Дч Кч Тч 1ч Дк Кк Вк Вп Дп Кп",  //
                                              "9п 1п", "Тп Вч"));
        t.begin({.gameNumber = 2, .playerName = "Mr.X"});  // seat 2 bids first
        t.flow.pressAction();
        t.flow.pressAction();
        t.flow.timerTick();
        t.flow.pressAction();
        t.flow.pressAction();
        t.flow.clickHandSlot(t.slotOf(2, "9п"));
        t.flow.clickHandSlot(t.slotOf(2, "1п"));
        t.flow.pressAction();
        t.flow.contractChosen(100);
        t.flow.pressAction();
        // Seat 2 leads each of the three tricks and the computer answers with the scripted card;
        // the second lead, a queen after the first trick, makes hearts trump.
        for (const auto& [mine, theirs] : {std::pair{"Вп", "9ч"}, {"Дч", "9к"}, {"Вк", "Тк"}}) {
            t.flow.clickHandSlot(t.slotOf(2, mine));
            t.computer.plays.push_back(test::card(theirs));
            t.flow.timerTick();
            t.flow.pressAction();
        }
        // Trump must be set here, otherwise the trump rule in the cases would not apply.
        ASSERT_EQ(t.state().trump, Suit::Hearts);
        t.computer.plays.push_back(test::card(c.lead));
        t.flow.timerTick();
        // Seat 1 took the third trick and has led the fourth, so seat 2 must answer.
        ASSERT_EQ(t.state().phase, Phase::PlaySeat2);
        // Drains earlier effects, so only the refused click's effects are checked below.
        t.effects();

        const int slot = t.slotOf(2, c.refused);
        t.flow.clickHandSlot(slot);
        const Effects fx = t.effects();
        const auto shakes = test::effectsOfType<fx::Shake>(fx);
        // A refused card produces one shake at the clicked slot and one log line naming the broken
        // rule.
        ASSERT_EQ(shakes.size(), 1u);
        EXPECT_EQ(shakes[0].seat, 2);
        EXPECT_EQ(shakes[0].slot, slot);
        EXPECT_EQ(test::effectsOfType<fx::Log>(fx), (std::vector<fx::Log>{{.fact = c.why, .seat = 2}}));
    }
}

}  // namespace
}  // namespace kirra

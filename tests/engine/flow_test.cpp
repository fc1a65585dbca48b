/*
 * Drives whole games through the flow's input events and checks the resulting state, buttons and
 * emitted effects. The events are the action and pass buttons, hand clicks, timer ticks, contract
 * answers, and peer and tournament notices. The driver advance plays one scripted move at a time
 * from a Plan, so a test can reach any phase; playUntil repeats it until a condition holds.
 * Snapshot compares the state around an event a phase should ignore. RecordingRecords logs the
 * game-record hooks the engine calls. Tests drain t.effects() before the event they check, so only
 * that event's effects are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/buttons.h"
#include "table_fixture.h"

namespace kirra {
namespace {

using test::card;

// Logs each GameRecords call by name and in order, so tests can check which records a game end, a
// leave or a lost peer writes.
class RecordingRecords : public GameRecords {
public:
    std::vector<std::string> calls;
    void storeMember(const GameState&) override { calls.push_back("storeMember"); }
    void appendHistory(const GameState&) override { calls.push_back("appendHistory"); }
    void recordOnline(const GameState&) override { calls.push_back("recordOnline"); }
    void sendStatistics(const GameState&) override { calls.push_back("sendStatistics"); }
    void removeMember(const GameState&) override { calls.push_back("removeMember"); }
};

const char* modeName(GameMode mode) {
    static constexpr const char* names[] = {"local", "server", "client", "tournament seat 1",
                                            "tournament seat 2"};
    // Indexed by the enum's underlying value, so the names must stay in GameMode's order.
    return names[static_cast<int>(mode)];
}

// Returns the lowest slot the seat may legally play, or 0 when no card in its hand is legal. Slots
// past count are never looked at.
int firstLegalSlot(const GameState& s, int seat) {
    for (int slot = 1; slot <= s.hands[seat].count(); ++slot)
        if (!isIllegalCard(s, seat, slot)) return slot;
    return 0;
}

// How the driver below plays a local game.
struct Plan {
    // The seat meant to win the auction. It also decides whose discards and leads the plan
    // scripts.
    int declarer = 2;
    int contract = 0;                    // 0: the final bid
    std::vector<std::string> discard{};  // the declarer's two cards; empty: slots 1 and 2
    std::vector<std::string> leads{};    // the declarer's leads; empty: first legal cards
    std::deque<std::string> pending{};   // leads still to come in this deal
};

// One move of a local game by the plan: the local player raises until the plan's declarer is
// settled, the computer's limit lets it win or lose the auction, the declarer lays away and
// leads as planned and every other card is the first legal one.
void advance(test::Table& t, Plan& plan) {
    const GameState& s = t.state();
    // A computer limit of 300 makes it outbid the local player every time. A limit of 0 makes it
    // pass whenever it may, although as first bidder it still opens.
    t.computer.bidLimit = plan.declarer == 1 ? 300 : 0;
    // The start button has not been pressed yet, so pressing it is the move.
    if (s.startPending == 1) {
        t.flow.pressAction();
        return;
    }
    const int contract = plan.contract != 0 ? plan.contract : s.bid;
    switch (s.phase) {
    case Phase::BidSeat1: t.flow.timerTick(); break;
    case Phase::BidSeat2:
        // The local player raises when he is meant to be declarer. He also must bid when nothing
        // is bid yet, since the first bidder cannot pass.
        if (plan.declarer == 2 || s.bid == kNoBid) t.flow.pressAction();
        else t.flow.pressPass();
        break;
    case Phase::TalonTaken:
        if (s.declarer == 1) {
            // A computer declarer lays away slots 1 and 2 unless the plan names two cards. The
            // choice goes to the computer's stub before the action button lets it act.
            DiscardChoice choice{{1, 2}, contract};
            if (!plan.discard.empty())
                choice.slots = {t.slotOf(1, plan.discard[0]), t.slotOf(1, plan.discard[1])};
            t.computer.discard = choice;
            t.flow.pressAction();
        } else {
            // A local declarer marks one card per move. The first goes to discardSlot[0] and the
            // next to the second place, from slots 1 and 2 or from the named cards.
            const int next = s.discardSlot[0] == 0 ? 0 : 1;
            t.flow.clickHandSlot(plan.discard.empty() ? next + 1 : t.slotOf(2, plan.discard[next]));
        }
        break;
    case Phase::Discarded: t.flow.contractChosen(contract); break;
    case Phase::ContractSet:
        // The pending leads are refilled at each contract, so every deal of the game replays the
        // same leads from its first trick.
        plan.pending.assign(plan.leads.begin(), plan.leads.end());
        t.computer.plays.clear();
        if (plan.declarer == 1)
            for (const std::string& lead : plan.leads) t.computer.plays.push_back(card(lead));
        t.flow.pressAction();
        break;
    case Phase::PlaySeat1: t.flow.timerTick(); break;
    case Phase::PlaySeat2:
        // Only the local declarer's leads (the first card of a trick) come from the plan. His
        // follows and every defending card are the first legal one.
        if (s.cardInTrick == 1 && plan.declarer == 2 && !plan.pending.empty()) {
            t.flow.clickHandSlot(t.slotOf(2, plan.pending.front()));
            plan.pending.pop_front();
        } else {
            t.flow.clickHandSlot(firstLegalSlot(s, 2));
        }
        break;
    // The remaining phases move on with the action button: the talon face down or open, a finished
    // trick and a finished deal.
    default: t.flow.pressAction(); break;
    }
}

template <class Stop>
void playUntil(test::Table& t, Plan& plan, Stop stop) {
    // The 400-move cap turns a driver that stops making progress into a failure naming the phase,
    // instead of a hang.
    for (int moves = 0; moves < 400; ++moves) {
        if (stop(t.state())) return;
        advance(t, plan);
    }
    FAIL() << "stuck in phase " << phaseName(t.state().phase);
}

void playUntilPhase(test::Table& t, Plan& plan, Phase phase) {
    // startPending 2 means the start button was pressed, so the bidding phase the table shows
    // right after begin does not count as reached.
    playUntil(t, plan, [&](const GameState& s) { return s.startPending == 2 && s.phase == phase; });
}

// What an ignored event must leave alone.
struct Snapshot {
    Phase phase;
    int startPending, bid, declarer, contract, trickNumber, cardInTrick, dealNumber;
    std::array<int, 2> discardSlot;
    PerSeat<Hand> hands;
    PerSeat<int> dealPoints, remaining;
    bool tableActive;
    // The defaulted equality compares every field, so any field an ignored event moves makes the
    // check below fail.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const GameState& s) {
    return {s.phase,       s.startPending, s.bid,        s.declarer,    s.contract,
            s.trickNumber, s.cardInTrick,  s.dealNumber, s.discardSlot, s.hands,
            s.dealPoints,  s.remaining,    s.tableActive};
}

// For each situation a fresh table is played to the phase and its effects are drained. Then one
// event the phase should ignore is sent, and state and effects must both stay untouched.
TEST(Flow, EventsAPhaseDoesNotExpectChangeNothing) {
    enum class Event { Action, Pass, ClickFirst, ClickEmpty, Tick, Contract };
    static constexpr const char* kEventNames[] = {"Button7", "Button8", "click on slot 1",
                                                  "click beside the cards", "timer tick",
                                                  "contract answer"};
    struct Situation {
        const char* what;
        int declarer;
        Phase phase;
        bool started;
        std::vector<Event> events;
    };
    using enum Event;
    using enum Phase;
    // A situation with started false stays right after begin, where even a timer tick is ignored
    // until the start button.
    const Situation situations[] = {
        {"before the start button", 2, BidSeat1, false, {Tick, Pass, ClickFirst, Contract}},
        {"computer to open", 2, BidSeat1, true, {Action, Pass, ClickFirst, Contract}},
        {"local player to answer", 2, BidSeat2, true, {Tick, ClickFirst, Contract}},
        {"talon face down", 2, AuctionOver, true, {Pass, ClickFirst, Tick, Contract}},
        {"talon face up", 2, TalonOpen, true, {Pass, ClickFirst, Tick, Contract}},
        {"computer declarer holds the talon", 1, TalonTaken, true,
         {Pass, ClickFirst, Tick, Contract}},
        {"local declarer has marked nothing", 2, TalonTaken, true, {Action, Pass, Tick, Contract}},
        {"contract dialog open", 2, Discarded, true, {Action, Pass, ClickFirst, Tick}},
        {"contract announced", 2, ContractSet, true, {Pass, ClickFirst, Tick, Contract}},
        {"computer to play", 1, PlaySeat1, true, {Action, Pass, ClickFirst, Contract}},
        {"local player to play", 2, PlaySeat2, true, {Action, Pass, Tick, ClickEmpty, Contract}},
        {"trick on the table", 2, TrickDone, true, {Pass, ClickFirst, Tick, Contract}},
        {"deal over", 2, DealOver, true, {Pass, ClickFirst, Tick, Contract}},
    };
    for (const Situation& sit : situations) {
        for (Event event : sit.events) {
            SCOPED_TRACE(std::string(sit.what) + ": " + kEventNames[static_cast<int>(event)]);
            test::Table t;
            t.begin();
            Plan plan{.declarer = sit.declarer};
            if (sit.started) playUntilPhase(t, plan, sit.phase);
            ASSERT_EQ(t.state().phase, sit.phase);
            t.effects();
            const Snapshot before = snapshot(t.state());
            switch (event) {
            case Action: t.flow.pressAction(); break;
            case Pass: t.flow.pressPass(); break;
            case ClickFirst: t.flow.clickHandSlot(1); break;
            // One past the hand's count is a slot that holds no card.
            case ClickEmpty: t.flow.clickHandSlot(t.state().hands[2].count() + 1); break;
            case Tick: t.flow.timerTick(); break;
            case Contract: t.flow.contractChosen(200); break;
            }
            EXPECT_TRUE(snapshot(t.state()) == before);
            EXPECT_TRUE(t.effects().empty());
        }
    }
}

TEST(Flow, SecondPressOnACollectedTrickDoesNothing) {
    test::Table t;
    t.begin();
    Plan plan;
    // After the first trick the first press collects it: trickNumber becomes 2 and the winner is
    // to lead. The collected trick's two cards stay in playedCards, and a second press must not
    // collect again.
    playUntilPhase(t, plan, Phase::TrickDone);
    ASSERT_EQ(t.state().trickNumber, 1);
    const int winner = t.state().leader;
    t.flow.pressAction();
    t.effects();
    t.flow.pressAction();
    EXPECT_TRUE(t.effects().empty());
    EXPECT_EQ(t.state().trickNumber, 2);
    EXPECT_EQ(t.state().playedCards.size(), 2u);
    EXPECT_EQ(t.state().phase, playingPhase(winner));
}

TEST(Flow, ComputerOpensOnTheTickAfterTheStartButton) {
    test::Table t;
    t.computer.bidLimit = 140;
    t.begin();  // game 1, deal 1: seat 1 bids first
    ASSERT_EQ(t.state().phase, Phase::BidSeat1);
    ASSERT_EQ(actionButtons(t.state()).action, (ButtonState{Caption::StartRound, 0, true}));
    t.effects();

    // The start button only arms the timer and hands the computer its bid limit. The computer's
    // opening 100 comes on the next tick, and then the local player is offered 105 or pass.
    t.flow.pressAction();
    EXPECT_EQ(t.state().startPending, 2);
    EXPECT_EQ(t.state().bidLimit, 140);
    EXPECT_EQ(t.state().bid, kNoBid);
    const auto timers = test::effectsOfType<fx::MainTimer>(t.effects());
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_TRUE(timers[0].running);
    EXPECT_FALSE(actionButtons(t.state()).action.enabled);

    t.flow.timerTick();
    EXPECT_EQ(t.state().bid, 100);
    EXPECT_EQ(t.state().phase, Phase::BidSeat2);
    const ActionButtons buttons = actionButtons(t.state());
    EXPECT_EQ(buttons.action, (ButtonState{Caption::PlayOn, 105, true}));
    EXPECT_EQ(buttons.pass, (ButtonState{Caption::Pass, 0, true}));
}

TEST(Flow, TheLocalFirstBidderCannotPass) {
    test::Table t;
    // In game 2 seat 2 opens. The action button offers 100 and pass is disabled, and pressing pass
    // anyway changes nothing and emits nothing.
    t.begin({.gameNumber = 2, .playerName = "Mr.X"});  // deal 1 of game 2: seat 2 bids first
    t.flow.pressAction();
    ASSERT_EQ(t.state().phase, Phase::BidSeat2);
    const ActionButtons buttons = actionButtons(t.state());
    EXPECT_EQ(buttons.action, (ButtonState{Caption::PlayOn, 100, true}));
    EXPECT_FALSE(buttons.pass.enabled);
    t.effects();
    t.flow.pressPass();
    EXPECT_EQ(t.state().phase, Phase::BidSeat2);
    EXPECT_EQ(t.state().declarer, 0);
    EXPECT_TRUE(t.effects().empty());
}

TEST(Flow, AuctionsAgainstTheComputer) {
    struct Case {
        const char* what;
        int gameNumber;  // odd: seat 1 bids first in deal 1
        int computerLimit;
        int localLimit;  // the local player raises while his new bid stays within it
        const char* transcript;
        int declarer;
        int bid;
    };
    // Bids rise by 5 from 100, and the computer raises only while its next bid stays within its
    // limit. With limit 120 it bids 120, would need 125 next, and passes. At limit 0 as first
    // bidder it still opens with 100.
    const Case cases[] = {
        {"limit 120 as first bidder", 1, 120, 200,
         "PC 100, me 105, PC 110, me 115, PC 120, me 125, PC pass", 2, 125},
        {"limit 120 as second bidder", 2, 120, 200,
         "me 100, PC 105, me 110, PC 115, me 120, PC pass", 2, 120},
        {"the computer opens despite its limit, the local player passes at once", 1, 0, 0,
         "PC 100, me pass", 1, 100},
        {"the computer passes at once", 2, 0, 200, "me 100, PC pass", 2, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Table t;
        t.computer.bidLimit = c.computerLimit;
        t.begin({.gameNumber = c.gameNumber, .playerName = "Mr.X"});
        t.flow.pressAction();
        std::string transcript;
        for (int moves = 0; moves < 20; ++moves) {
            const GameState& s = t.state();
            if (s.phase != Phase::BidSeat1 && s.phase != Phase::BidSeat2) break;
            const bool computer = s.phase == Phase::BidSeat1;
            if (computer) t.flow.timerTick();
            else if (s.bid == kNoBid || s.bid + 5 <= c.localLimit) t.flow.pressAction();
            else t.flow.pressPass();
            // s refers to the live state, so after the move it already shows the outcome. A pass
            // ends the auction in AuctionOver, and a bid shows as the new s.bid.
            transcript += std::string(transcript.empty() ? "" : ", ") + (computer ? "PC " : "me ") +
                          (s.phase == Phase::AuctionOver ? "pass" : std::to_string(s.bid));
        }
        EXPECT_EQ(transcript, c.transcript);
        EXPECT_EQ(t.state().phase, Phase::AuctionOver);
        EXPECT_EQ(t.state().declarer, c.declarer);
        EXPECT_EQ(t.state().bid, c.bid);
        // The contract stays 0 until the declarer answers the contract dialog.
        EXPECT_EQ(t.state().contract, 0);
    }
}

TEST(Flow, MarkingTheCardsToLayAway) {
    test::Table t;
    t.begin();
    Plan plan;
    playUntilPhase(t, plan, Phase::TalonTaken);
    ASSERT_EQ(t.state().declarer, 2);
    const Hand hand = t.state().hands[2];
    ASSERT_EQ(hand.count(), 12);

    struct Click {
        int slot;
        std::array<int, 2> marks;
        Phase phase;
    };
    using enum Phase;
    // Clicking a marked slot unmarks it. Unmarking the first mark moves the second into place 0,
    // as {3, 5} then 3 gives {5, 0}. Only with two marks is the phase DiscardMarked and the
    // Discard button enabled.
    const Click clicks[] = {
        {3, {3, 0}, TalonTaken},     {3, {0, 0}, TalonTaken},    {3, {3, 0}, TalonTaken},
        {5, {3, 5}, DiscardMarked},  {3, {5, 0}, TalonTaken},    {8, {5, 8}, DiscardMarked},
        {8, {5, 0}, TalonTaken},     {12, {5, 12}, DiscardMarked},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.slot);
        t.flow.clickHandSlot(c.slot);
        EXPECT_EQ(t.state().discardSlot, c.marks);
        EXPECT_EQ(t.state().phase, c.phase);
        EXPECT_EQ(actionButtons(t.state()).action,
                  (ButtonState{Caption::Discard, 0, c.phase == DiscardMarked}));
        EXPECT_TRUE(t.state().hands[2] == hand);  // marking moves no card
    }

    t.effects();
    t.flow.pressAction();
    const GameState& s = t.state();
    EXPECT_EQ(s.phase, Discarded);
    // The discards are the pre-discard hand's cards at the two marks, in mark order, and the hand
    // shrinks back to ten.
    EXPECT_EQ(s.discards, (std::array<CardCode, 2>{hand[5], hand[12]}));
    EXPECT_EQ(s.hands[2].count(), 10);
    EXPECT_FALSE(s.hands[2].holds(hand[5]));
    EXPECT_FALSE(s.hands[2].holds(hand[12]));
    const Effects effects = t.effects();
    const auto asks = test::effectsOfType<fx::AskContract>(effects);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].bid, s.bid);
    EXPECT_TRUE(asks[0].roundTo5);
    const auto sounds = test::soundsOf(effects);
    // Each laid-away card plays one sound, and opening the contract dialog plays the last one.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundId::WHodsDo), 2);
    EXPECT_EQ(sounds.back(), SoundId::WOpenFo);
}

TEST(Flow, ContractAnswersOutsideTheDialogRangeAreRefused) {
    struct Case {
        int answer;
        bool accepted;
        SoundId sound;
    };
    // The auction ends at 105: the computer opens, the local player raises, the computer passes.
    const Case cases[] = {
        {100, false, {}},
        {104, false, {}},
        {105, true, SoundId::WDing_1},
        {120, true, SoundId::WPlMore},
        {300, true, SoundId::WPlMore},
        {301, false, {}},
        {305, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        test::Table t;
        t.begin();
        Plan plan;
        playUntilPhase(t, plan, Phase::Discarded);
        ASSERT_EQ(t.state().bid, 105);
        t.effects();
        t.flow.contractChosen(c.answer);
        const Effects effects = t.effects();
        if (c.accepted) {
            EXPECT_EQ(t.state().phase, Phase::ContractSet);
            EXPECT_EQ(t.state().contract, c.answer);
            EXPECT_EQ(test::soundsOf(effects), std::vector<SoundId>{c.sound});
        } else {
            EXPECT_EQ(t.state().phase, Phase::Discarded);
            EXPECT_TRUE(effects.empty());
        }
    }
}

TEST(Flow, NextRoundDealsWithTheOtherFirstBidder) {
    test::Table t;
    t.begin();
    ASSERT_EQ(t.state().firstHand, 1);
    Plan plan;
    playUntilPhase(t, plan, Phase::DealOver);
    // Both scores still positive means the deal did not end the game.
    ASSERT_GT(t.state().remaining[1], 0);
    ASSERT_GT(t.state().remaining[2], 0);
    EXPECT_EQ(actionButtons(t.state()).action, (ButtonState{Caption::NextRound, 0, true}));
    t.effects();

    t.flow.pressAction();
    const GameState& s = t.state();
    EXPECT_EQ(s.dealNumber, 2);
    EXPECT_EQ(s.firstHand, 2);
    EXPECT_EQ(s.phase, Phase::BidSeat2);
    EXPECT_EQ(s.startPending, 1);
    EXPECT_EQ(s.bid, kNoBid);
    EXPECT_EQ(s.hands[1].count(), 10);
    EXPECT_EQ(s.hands[2].count(), 10);
    EXPECT_EQ(actionButtons(s).action, (ButtonState{Caption::StartRound, 0, true}));
    const Effects dealt = t.effects();
    EXPECT_EQ(test::soundsOf(dealt), std::vector<SoundId>{SoundId::WTasoKo});
    const auto timers = test::effectsOfType<fx::MainTimer>(dealt);
    ASSERT_FALSE(timers.empty());
    EXPECT_FALSE(timers.back().running);  // until the start button
}

// The declarer holds every heart and the high diamonds and takes all ten tricks; leading each
// queen from the second trick on, its king still in hand, declares both marriages:
// 92 + 7 + 21 + 100 + 80 = 300 points.
const char* const kStrong = "9ч Вч Дч Кч 1ч Тч Дб Кб 1б Тб";
// The other ten cards. The four spades left over form the talon Дп Кп and the second talon 1п Тп,
// and the plan lays Дп and Кп away again.
const char* const kWeak = "9б Вб 9к Вк Дк Кк 1к Тк 9п Вп";

Plan marriagesPlan(int declarer) {
    return {.declarer = declarer,
            .contract = 300,
            .discard = {"Дп", "Кп"},
            .leads = {"Тч", "Дч", "Кч", "1ч", "Вч", "9ч", "Дб", "Кб", "Тб", "1б"}};
}

TEST(Flow, GameEndSumsUpAndFinishes) {
    struct Case {
        const char* what;
        int declarer;  // makes 300 twice from 500
        int gameNumber;
        int profileSlot;
        bool online;  // the result also goes to the online records
        SoundId verdict;
        std::vector<SoundId> finishSounds;
        std::vector<fx::OpenDialog::Kind> finishDialogs;
    };
    using enum fx::OpenDialog::Kind;
    const Case cases[] = {
        {"won", 2, 1, kNewPlayerProfile, false, SoundId::WKoGood, {SoundId::WKoGood}, {}},
        {"lost", 1, 3, 1, false, SoundId::WKoBads, {SoundId::WKoBads}, {}},
        {"won the 25th game", 2, 25, 1, false, SoundId::WKoGood, {},
         {EndOfCycle, TopTenSubmission}},
        {"won the 25th account game", 2, 25, kAccountProfile, true, SoundId::WKoGood,
         {SoundId::WKoGood}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Table t;
        RecordingRecords records;
        t.engine.setRecords(&records);
        // From 500, two declarer deals of 300 leave 500 - 300 - 300 = -100, so the game ends after
        // deal 2. The defender keeps 500 and its bolts reach 2.
        t.options = FixedOptions(Rules{.start500 = true});
        const Deck deck = c.declarer == 2 ? test::deckOf(kWeak, kStrong, "Дп Кп", "1п Тп")
                                          : test::deckOf(kStrong, kWeak, "Дп Кп", "1п Тп");
        t.decks.queued = {deck, deck};
        t.begin({.profileSlot = c.profileSlot, .gameNumber = c.gameNumber, .profileScore = 40,
                 .playerName = "Mr.X"});
        Plan plan = marriagesPlan(c.declarer);
        playUntil(t, plan, [](const GameState& s) { return s.phase == Phase::GameOver; });
        ASSERT_EQ(t.state().phase, Phase::GameOver);

        const int defender = 3 - c.declarer;
        const GameState& s = t.state();
        EXPECT_EQ(s.dealNumber, 2);
        EXPECT_TRUE(s.gameOver);
        EXPECT_EQ(s.dealPoints[c.declarer], 300);
        EXPECT_EQ(s.remaining[c.declarer], -100);
        EXPECT_EQ(s.remaining[defender], 500);
        EXPECT_EQ(s.bolts[defender], 2);
        EXPECT_EQ(actionButtons(s).action, (ButtonState{Caption::SumUp, 0, true}));
        EXPECT_EQ(actionButtons(s).pass, (ButtonState{Caption::ExitToMenu, 0, false}));
        EXPECT_TRUE(records.calls.empty());
        t.effects();

        t.flow.pressAction();
        // The result is ±600 for the local player, and the total adds it to the profile score of
        // 40.
        const int result = c.declarer == 2 ? 600 : -600;
        EXPECT_EQ(s.phase, Phase::GameSummed);
        EXPECT_TRUE(s.finalShown);
        EXPECT_EQ(s.result, result);
        EXPECT_EQ(s.total, 40 + result);
        const Effects summed = t.effects();
        EXPECT_EQ(test::soundsOf(summed), std::vector<SoundId>{c.verdict});
        const auto dialogs = test::effectsOfType<fx::OpenDialog>(summed);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].kind, GameInfo);
        // Each score board shows the seat's result (positive for seat 2 when it won) and its
        // remaining points.
        for (const auto& board : test::effectsOfType<fx::ScoreBoard>(summed)) {
            EXPECT_TRUE(board.finalDisplay);
            EXPECT_EQ(board.second, s.remaining[board.seat]);
            EXPECT_EQ(board.first, board.seat == 2 ? result : -result);
        }
        EXPECT_FALSE(actionButtons(s).action.enabled);
        EXPECT_EQ(actionButtons(s).pass, (ButtonState{Caption::ExitToMenu, 0, true}));
        EXPECT_TRUE(records.calls.empty());

        // Records are written only when the summed game is left with the pass button. Offline that
        // means storeMember, appendHistory and sendStatistics, in that order; an account game adds
        // recordOnline. A 25th game in profile 1 opens the end-of-cycle and top-ten dialogs
        // instead of a sound.
        t.flow.pressPass();
        auto calls = [&](const char* name) {
            return std::count(records.calls.begin(), records.calls.end(), name);
        };
        if (!c.online) {
            EXPECT_EQ(records.calls,
                      (std::vector<std::string>{"storeMember", "appendHistory", "sendStatistics"}));
        }
        EXPECT_EQ(calls("recordOnline"), c.online ? 1 : 0);
        EXPECT_EQ(calls("appendHistory"), 1);
        EXPECT_EQ(calls("sendStatistics"), 1);
        EXPECT_EQ(calls("removeMember"), 0);
        const Effects finished = t.effects();
        EXPECT_EQ(test::soundsOf(finished), c.finishSounds);
        std::vector<fx::OpenDialog::Kind> opened;
        for (const auto& dialog : test::effectsOfType<fx::OpenDialog>(finished))
            opened.push_back(dialog.kind);
        EXPECT_EQ(opened, c.finishDialogs);
        EXPECT_FALSE(s.tableActive);
        EXPECT_TRUE(s.menuActive);
        EXPECT_EQ(test::effectsOfType<fx::ShowMenu>(finished).size(), 1u);
        const auto timers = test::effectsOfType<fx::MainTimer>(finished);
        ASSERT_EQ(timers.size(), 1u);
        EXPECT_TRUE(timers[0].running);
        // Back in the menu the main timer runs again, at 20 ms.
        EXPECT_EQ(timers[0].intervalMs, 20);
    }
}

// A remote game dealt and started by its server side, for the modes that receive their deals.
void beginReceivedGame(test::Table& t, GameMode mode) {
    // Tournament tables get fixed rules without bolts or barrel and the tournament profile slot.
    // The seed-3 deck then arrives as the peer's deal.
    const bool tournament = isTournamentGame(mode);
    std::optional<Rules> tableRules;
    if (tournament) tableRules = Rules{.bolts = false, .barrel = false};
    t.begin({.mode = mode, .profileSlot = tournament ? kTournamentProfile : 1,
             .playerName = "Mr.X", .opponentName = "Ann", .fixedRules = tableRules});
    Random random(3);
    ASSERT_TRUE(t.flow.peerDeal(shuffleDeck(random), std::nullopt));
}

TEST(Flow, LeavingARunningGameScoresNothing) {
    struct Case {
        GameMode mode;
        bool removesMember;
    };
    const Case cases[] = {
        {GameMode::Local, true},
        {GameMode::NetworkServer, true},
        {GameMode::TournamentSeat1, false},
        {GameMode::TournamentSeat2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(modeName(c.mode));
        test::Table t;
        RecordingRecords records;
        t.engine.setRecords(&records);
        if (isTournamentGame(c.mode)) beginReceivedGame(t, c.mode);
        else t.begin({.mode = c.mode, .profileSlot = 1, .playerName = "Mr.X", .opponentName = "A"});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(t.state().tableActive);
        const PerSeat<int> remaining = t.state().remaining;
        t.effects();

        // Leaving a running game first asks for confirmation. Only the answer ends it, unscored.
        // Local and server games remove the member record, and tournament seats also stop their
        // move clocks.
        t.flow.requestLeave();
        Effects asked = t.effects();
        EXPECT_EQ(test::soundsOf(asked), std::vector<SoundId>{SoundId::WOpenFo});
        const auto confirms = test::effectsOfType<fx::Confirm>(asked);
        ASSERT_EQ(confirms.size(), 1u);
        EXPECT_EQ(confirms[0].kind, fx::Confirm::Kind::LeaveToMenu);
        EXPECT_TRUE(t.state().tableActive);  // nothing happens before the answer

        t.flow.confirmLeave();
        const std::vector<std::string> removed{"removeMember"};
        EXPECT_EQ(records.calls, c.removesMember ? removed : std::vector<std::string>{});
        const Effects left = t.effects();
        EXPECT_FALSE(t.state().tableActive);
        EXPECT_TRUE(t.state().menuActive);
        EXPECT_EQ(t.state().remaining, remaining);
        const auto gif = test::effectsOfType<fx::GifRecording>(left);
        ASSERT_EQ(gif.size(), 1u);
        EXPECT_FALSE(gif[0].start);
        EXPECT_EQ(test::effectsOfType<fx::CloseConnections>(left).size(), 1u);
        EXPECT_EQ(test::effectsOfType<fx::StopMoveClocks>(left).size(),
                  isTournamentGame(c.mode) ? 1u : 0u);
        const auto timers = test::effectsOfType<fx::MainTimer>(left);
        ASSERT_EQ(timers.size(), 1u);
        EXPECT_TRUE(timers[0].running);
        EXPECT_EQ(timers[0].intervalMs, 20);

        // From the menu there is nothing to confirm.
        t.flow.requestLeave();
        asked = t.effects();
        EXPECT_EQ(test::soundsOf(asked), std::vector<SoundId>{SoundId::WOpenFo});
        EXPECT_TRUE(test::effectsOfType<fx::Confirm>(asked).empty());
    }
}

TEST(Flow, ALostPeerEndsARunningNetworkGameUnscored) {
    for (GameMode mode : {GameMode::NetworkServer, GameMode::NetworkClient}) {
        SCOPED_TRACE(modeName(mode));
        test::Table t;
        RecordingRecords records;
        t.engine.setRecords(&records);
        if (mode == GameMode::NetworkClient) beginReceivedGame(t, mode);
        else t.begin({.mode = mode, .profileSlot = 1, .playerName = "Mr.X", .opponentName = "A"});
        ASSERT_FALSE(HasFatalFailure());
        const PerSeat<int> remaining = t.state().remaining;
        t.effects();

        // A lost peer closes the table at once, with no confirmation and no records. From the menu
        // it returns false.
        ASSERT_TRUE(t.flow.peerLost());
        const Effects left = t.effects();
        EXPECT_FALSE(t.state().tableActive);
        EXPECT_TRUE(t.state().menuActive);
        EXPECT_EQ(t.state().remaining, remaining);
        EXPECT_TRUE(records.calls.empty()) << "neither scored nor the member removed";
        EXPECT_EQ(test::effectsOfType<fx::CloseConnections>(left).size(), 1u);
        EXPECT_EQ(test::effectsOfType<fx::ShowMenu>(left).size(), 1u);
        EXPECT_FALSE(t.flow.peerLost()) << "from the menu a lost peer is no news";
    }
}

TEST(Flow, APeerLostInALocalGameChangesNothing) {
    test::Table t;
    t.begin({.playerName = "Mr.X"});
    ASSERT_FALSE(HasFatalFailure());
    // A local game has no peer, so the notice returns false and the table stays.
    EXPECT_FALSE(t.flow.peerLost());
    EXPECT_TRUE(t.state().tableActive);
}

TEST(Flow, TheGameServersNoticesEndATournamentGame) {
    struct Case {
        GameMode mode;
        bool lost;  // else the opponent left or ran out of time
        bool actionAfter, exitAfter;
    };
    // When the opponent is gone, seat 1 can press action, while seat 2 waits for the server's
    // closing notice with neither button enabled. A lost link enables only exit for both seats.
    const Case cases[] = {
        {GameMode::TournamentSeat1, false, true, false},
        {GameMode::TournamentSeat2, false, false, false},
        {GameMode::TournamentSeat1, true, false, true},
        {GameMode::TournamentSeat2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(modeName(c.mode)) + (c.lost ? " lost" : " left"));
        test::Table t;
        beginReceivedGame(t, c.mode);
        ASSERT_FALSE(HasFatalFailure());
        t.effects();
        EXPECT_TRUE(c.lost ? t.flow.tournamentLinkLost() : t.flow.tournamentOpponentGone());
        const GameState& s = t.state();
        EXPECT_EQ(s.phase, Phase::GameOver);
        EXPECT_EQ(test::effectsOfType<fx::StopMoveClocks>(t.effects()).size(), 1u);
        EXPECT_EQ(actionButtons(s).action.enabled, c.actionAfter);
        EXPECT_EQ(actionButtons(s).pass.enabled, c.exitAfter);
        // A second notice finds the game over already.
        EXPECT_FALSE(t.flow.tournamentOpponentGone());
        EXPECT_FALSE(t.flow.tournamentLinkLost());

        // The server's closing notice lets seat 2 sum its game up; nothing else moves.
        const bool sumsUp = c.mode == GameMode::TournamentSeat2 && !c.lost;
        // The closing notice sums the game up only for seat 2 whose opponent left. After a lost
        // link it returns false and the game stays at GameOver.
        EXPECT_EQ(t.flow.tournamentLinkEnded(), sumsUp);
        EXPECT_EQ(s.phase, sumsUp ? Phase::GameSummed : Phase::GameOver);
        EXPECT_EQ(actionButtons(s).pass.enabled, sumsUp || c.exitAfter);
    }
    // The server closing the link in the middle of a game cuts it like a lost server.
    test::Table t;
    beginReceivedGame(t, GameMode::TournamentSeat2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(t.flow.tournamentLinkEnded());
    EXPECT_EQ(t.state().phase, Phase::GameOver);
    EXPECT_TRUE(actionButtons(t.state()).pass.enabled);
}

TEST(Flow, TournamentTimeOutEndsTheGame) {
    for (GameMode mode : {GameMode::TournamentSeat1, GameMode::TournamentSeat2}) {
        SCOPED_TRACE(modeName(mode));
        test::Table t;
        RecordingRecords records;
        t.engine.setRecords(&records);
        beginReceivedGame(t, mode);
        ASSERT_FALSE(HasFatalFailure());
        t.effects();

        // The clock runs from the deal: seat 1's first move is the start button.
        ASSERT_EQ(t.state().startPending, 1);
        // A time-out ends the game at once in GameOver, with the action button disabled and only
        // exit enabled.
        t.flow.tournamentTimeOut();
        const GameState& s = t.state();
        const Effects effects = t.effects();
        EXPECT_EQ(s.phase, Phase::GameOver);
        EXPECT_TRUE(s.gameOver);
        EXPECT_EQ(test::effectsOfType<fx::TournamentTimeOut>(effects).size(), 1u);
        EXPECT_EQ(test::effectsOfType<fx::StopMoveClocks>(effects).size(), 1u);
        EXPECT_EQ(test::effectsOfType<fx::TimeUpMessage>(effects).size(), 1u);
        EXPECT_EQ(test::soundsOf(effects), std::vector<SoundId>{SoundId::WWrongs});
        EXPECT_FALSE(actionButtons(s).action.enabled);
        EXPECT_EQ(actionButtons(s).pass, (ButtonState{Caption::ExitToMenu, 0, true}));

        t.flow.pressAction();
        EXPECT_EQ(s.phase, Phase::GameOver);
        EXPECT_TRUE(t.effects().empty());

        // Leaving writes the online record, but no member removal, and opens the tournament
        // statistics.
        t.flow.pressPass();
        EXPECT_FALSE(s.tableActive);
        EXPECT_EQ(std::count(records.calls.begin(), records.calls.end(), "recordOnline"), 1);
        EXPECT_EQ(std::count(records.calls.begin(), records.calls.end(), "removeMember"), 0);
        const auto dialogs = test::effectsOfType<fx::OpenDialog>(t.effects());
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].kind, fx::OpenDialog::Kind::TournamentStatistics);
    }
}

TEST(Flow, TheClientNeverCollectsNorDeals) {
    test::Table t;
    beginReceivedGame(t, GameMode::NetworkClient);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(t.state().phase, Phase::BidSeat1);  // the server's local player bids first
    EXPECT_FALSE(actionButtons(t.state()).action.enabled);
    // Peer moves play seat 1: Begin is its start button and Raise its bid. The local pass then
    // makes seat 1 declarer.
    ASSERT_TRUE(t.flow.peerMove({.kind = PeerMove::Kind::Begin}));
    ASSERT_TRUE(t.flow.peerMove({.kind = PeerMove::Kind::Raise}));
    t.flow.pressPass();
    ASSERT_EQ(t.state().declarer, 1);
    ASSERT_TRUE(t.flow.peerMove({.kind = PeerMove::Kind::OpenTalon}));
    ASSERT_TRUE(t.flow.peerMove({.kind = PeerMove::Kind::TakeTalon}));
    const Hand& peer = t.state().hands[1];
    ASSERT_TRUE(
        t.flow.peerMove({.kind = PeerMove::Kind::Discard, .card1 = peer[1], .card2 = peer[2]}));
    ASSERT_TRUE(t.flow.peerMove({.kind = PeerMove::Kind::Contract, .contract = 100}));
    ASSERT_TRUE(t.flow.peerMove({.kind = PeerMove::Kind::StartPlay}));

    int tricks = 0;
    for (int moves = 0; moves < 60 && t.state().phase != Phase::DealOver; ++moves) {
        const GameState& s = t.state();
        if (s.phase == Phase::PlaySeat1) {
            const int slot = firstLegalSlot(s, 1);
            ASSERT_TRUE(t.flow.peerMove({.kind = PeerMove::Kind::Play, .slot = slot}));
        } else if (s.phase == Phase::PlaySeat2) {
            t.flow.clickHandSlot(firstLegalSlot(s, 2));
        } else {
            ASSERT_EQ(s.phase, Phase::TrickDone);
            ++tricks;
            EXPECT_FALSE(actionButtons(s).action.enabled);
            t.effects();
            // The client cannot collect a trick. The press does nothing, and only the peer's
            // Collect move moves the game on.
            t.flow.pressAction();
            EXPECT_EQ(s.phase, Phase::TrickDone);
            EXPECT_TRUE(t.effects().empty());
            ASSERT_TRUE(t.flow.peerMove({.kind = PeerMove::Kind::Collect}));
        }
    }
    ASSERT_EQ(t.state().phase, Phase::DealOver);
    EXPECT_EQ(tricks, 10);
    EXPECT_EQ(actionButtons(t.state()).action, (ButtonState{Caption::NextRound, 0, false}));
    t.effects();
    // Likewise the next deal comes only from the server, so the press leaves the client at
    // DealOver in deal 1.
    t.flow.pressAction();
    EXPECT_EQ(t.state().phase, Phase::DealOver);
    EXPECT_EQ(t.state().dealNumber, 1);
    EXPECT_TRUE(t.effects().empty());
}

}  // namespace
}  // namespace kirra

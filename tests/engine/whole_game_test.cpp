/*
 * Plays whole seeded games under several rule sets and, at every autopilot step, checks that the
 * 24 cards are all in place, that phase changes follow allowed transitions, that each deal's
 * points and score changes add up, and that the game ends when a score drops below 1.
 * playCheckedGame keeps the marriages declared and the scores since the last scored deal and
 * resets them once a deal is scored. A last test gives the local seat a player that announces more
 * than the contract dialog allows and checks that the announced contract is capped at the dialog's
 * highest value.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/contract_dialog.h"
#include "engine/scoring.h"
#include "seeded_game.h"
#include "table_fixture.h"

namespace kirra {
namespace {

// Every card of the deal is in exactly one place at any moment.
void expectAllCardsAccountedFor(const GameState& s) {
    // A multiset keeps duplicates, so a card found in two places still counts twice and is caught
    // by the distinct-count check.
    std::multiset<std::string> seen;
    auto add = [&](CardCode c) {
        if (!c.isEmpty()) seen.insert(c.bytes());
    };
    for (int seat : {1, 2})
        for (int slot = 1; slot <= Hand::kSlots; ++slot) add(s.hands[seat][slot]);
    for (CardCode c : s.playedCards) add(c);
    // cardInTrick 2 means the lead lies on the table; 3 means lead and answer both do.
    if (s.cardInTrick >= 2) add(s.trickCards[0]);
    if (s.cardInTrick == 3) add(s.trickCards[1]);
    for (CardCode c : s.secondTalon) add(c);
    // Relies on phase order: from TalonTaken the talon is in a hand, and from Discarded the
    // laid-away cards are kept apart.
    const bool talonTaken = s.phase >= Phase::TalonTaken;
    const bool discarded = s.phase >= Phase::Discarded;
    if (!talonTaken)
        for (CardCode c : s.talon) add(c);
    if (discarded)
        for (CardCode c : s.discards) add(c);
    EXPECT_EQ(seen.size(), 24u) << phaseName(s.phase);
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), seen.size());
}

// One autopilot step can pass through an intermediate phase, so one hop via any phase value 0 to
// 22 is also accepted.
bool reachableInTwo(Phase from, Phase to) {
    if (from == to || isAllowedTransition(from, to)) return true;
    for (int mid = 0; mid <= 22; ++mid)
        if (isAllowedTransition(from, Phase(mid)) && isAllowedTransition(Phase(mid), to)) return true;
    return false;
}

struct GameCheck {
    int deals = 0;
    int contractsMade = 0;
};

// The game number runs from 1 to 25 with the seed.
GameCheck playCheckedGame(std::uint64_t seed, const Rules& rules, bool fly) {
    test::SeededGame game(seed, FixedOptions(rules, fly), static_cast<int>(seed % 25) + 1);
    Engine& engine = game.engine;
    Autopilot& pilot = game.pilot;

    GameCheck check;
    PerSeat<int> marriages, remainingBefore = engine.state().remaining;
    Phase last = engine.state().phase;
    int steps = 0;
    do {
        const GameState& s = engine.state();
        EXPECT_TRUE(reachableInTwo(last, s.phase))
            << phaseName(last) << " -> " << phaseName(s.phase);
        if (s.phase != Phase::NoGame) expectAllCardsAccountedFor(s);

        for (const Effect& e : engine.takeEffects())
            if (auto* b = std::get_if<fx::Bubble>(&e); b && b->text == fx::Bubble::Text::Marriage)
                marriages[b->seat] += marriageValue(b->suit);

        // A deal has just been scored when play leaves TrickDone for DealOver or GameOver.
        const bool scored = last == Phase::TrickDone &&
                            (s.phase == Phase::DealOver || s.phase == Phase::GameOver);
        if (scored) {
            ++check.deals;
            // 120 card points plus every marriage declared in the deal.
            EXPECT_EQ(s.dealPoints[1] + s.dealPoints[2], 120 + marriages[1] + marriages[2]);
            const int d = s.declarer, def = s.defender();
            const bool made = s.dealPoints[d] >= s.contract;
            check.contractsMade += made;
            // What is left over besides the contract and the written-off points is a bolt penalty.
            const int declarerChange = s.remaining[d] - remainingBefore[d];
            // The expected change is minus the contract when made and plus it when failed, e.g. a
            // failed 100 that moves the score by 100 plus kBoltPenaltyPoints leaves exactly
            // kBoltPenaltyPoints.
            const int declarerPenalty = declarerChange - (made ? -s.contract : s.contract);
            EXPECT_TRUE(declarerPenalty == 0 || (rules.bolts && declarerPenalty == kBoltPenaltyPoints));
            const int defenderChange = s.remaining[def] - remainingBefore[def];
            // A defender on the barrel writes nothing off; otherwise its deal points are written
            // off, rounded to 5 when roundTo5 is set, and the change plus that amount must be 0 or
            // a bolt penalty.
            const bool onBarrel = rules.barrel && remainingBefore[def] <= kBarrelThreshold;
            const int writtenOff = rules.roundTo5 ? roundedTo5(s.dealPoints[def]) : s.dealPoints[def];
            const int penalty = defenderChange + (onBarrel ? 0 : writtenOff);
            EXPECT_TRUE(penalty == 0 || (rules.bolts && penalty == kBoltPenaltyPoints));
            EXPECT_EQ(s.phase == Phase::GameOver, s.remaining[1] < 1 || s.remaining[2] < 1);
            marriages = {};
            remainingBefore = s.remaining;
        }
        // Checked only on the step that first reaches GameSummed.
        if (s.phase == Phase::GameSummed && last != Phase::GameSummed) {
            EXPECT_EQ(s.result, s.remaining[1] - s.remaining[2]);
        }
        last = s.phase;
    } while (pilot.step() && ++steps < 100000);
    EXPECT_LT(steps, 100000);
    EXPECT_FALSE(engine.state().tableActive);
    EXPECT_TRUE(engine.state().menuActive);
    return check;
}

// The seed picks the variant (seed % 4) and fly on even seeds; more than 12 deals means some game
// had more than one.
TEST(WholeGame, SeededGamesKeepTheRulesUnderEveryOption) {
    const Rules variants[] = {
        Rules{},
        Rules{.start500 = true, .roundTo5 = false, .bolts = true, .boltPenalty = 2, .barrel = false},
        Rules{.start500 = true, .roundTo5 = true, .bolts = true, .boltPenalty = 3, .barrel = true},
        Rules{.start500 = false, .roundTo5 = false, .bolts = false, .boltPenalty = 1, .barrel = false},
    };
    int deals = 0, made = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const GameCheck c = playCheckedGame(seed, variants[seed % 4], seed % 2 == 0);
        deals += c.deals;
        made += c.contractsMade;
    }
    EXPECT_GT(deals, 12);
    EXPECT_GT(made, 0);
}

// Lays away like the random player but announces more than the contract dialog offers, as the
// computer does with big marriages in hand.
class HighAnnouncer : public RandomPlayer {
public:
    using RandomPlayer::RandomPlayer;
    // Keeps the random player's discard but replaces its contract with 400.
    DiscardChoice chooseDiscardAndContract(const GameState& state, int seat, int bid) override {
        DiscardChoice choice = RandomPlayer::chooseDiscardAndContract(state, seat, bid);
        choice.contract = 400;
        return choice;
    }
};

TEST(WholeGame, AutopilotAnnouncesWithinTheContractDialog) {
    Random random(5);
    ShuffledDecks decks{random};
    FixedOptions options(Rules{}, false);
    Engine engine{decks, options};
    RandomPlayer computer{random};
    HighAnnouncer local{random};
    engine.setComputer(&computer);
    FlowController flow{engine};
    Autopilot pilot{engine, flow, local};
    engine.beginGame({.gameNumber = 1, .playerName = "Mr.X"});
    int announced = 0;
    // Stops once seat 2 has declared and passed the discard; announced stays 0 if that never
    // happens in 20000 steps.
    for (int step = 0; step < 20000 && announced == 0 && pilot.step(); ++step)
        if (engine.state().declarer == 2 && engine.state().phase > Phase::Discarded)
            announced = engine.state().contract;
    EXPECT_EQ(announced, ContractDialogModel::kHighest);  // it did not stop at the refused 400
}

}  // namespace
}  // namespace kirra

/*
 * Tests the computer's card choice. It checks the fixed rules for leading and answering in the
 * first trick, and that no sampling happens while the hand still holds ten cards. It also covers
 * how pickSlot breaks ties between equal sums and the table of sample counts per hand size.
 */
#include <gtest/gtest.h>

#include "ai/card_choice.h"
#include "engine/table_fixture.h"

namespace kirra {
namespace {

using test::card;

// Seat 1 gets the sorted hand. With a led card, that card fills the trick's first place and
// cardInTrick is 2, so seat 1 answers; without one, seat 1 leads.
GameState firstTrick(const std::string& hand, const char* led) {
    GameState s;
    s.hands[1] = test::handOf(hand);
    s.hands[1].sort(Suit::None);
    if (led) {
        s.trickCards[0] = card(led);
        s.leadSuit = card(led).suit();
        s.cardInTrick = 2;
    }
    return s;
}

TEST(FirstTrick, LeadsAndAnswers) {
    struct Row {
        const char* hand;
        const char* led;  // nullptr when the computer leads
        const char* plays;
        const char* why;
    };
    const Row rows[] = {
        {"9ч Кч Тб 1к Тк Дп 9п Вп Кп 1п", nullptr, "Тк", "the first ace in slot order: clubs sort first"},
        {"Кч Дч 1ч 9б Вк Дк Кк 1к 9к 9п", nullptr, "9б", "singleton nines: diamonds come first"},
        {"Кч Дч 1ч Вк Дк Кк 1к 9к 9п Вп", nullptr, "9п", "J 9 of spades is the earliest pattern"},
        {"1ч Кч Дч Тб 9к Вк Дк 9п Вп Дп", "Тч", "1ч", "ace led into 10 K Q holding an ace"},
        {"1ч Кч Дч 9б 9к Вк Дк 9п Вп Дп", "Тч", "Дч", "ace led into 10 K Q without an ace"},
        {"9ч 1ч Вб Дб 9к Вк Дк 9п Вп Дп", "Тч", "9ч", "ace led: the lowest of the suit"},
        {"9ч 1ч Вб Дб 9к Вк Дк 9п Вп Дп", "Кч", "1ч", "the highest beats the led king"},
        {"9ч Вч Вб Дб 9к Вк Дк 9п Вп Дп", "Кч", "9ч", "cannot beat it: the lowest"},
        {"Вб Дб 9к Вк Дк 9п Вп Дп Кп Тп", "Кч", "Вб", "void: the low-lead preference"},
    };
    for (const Row& r : rows) {
        const GameState s = firstTrick(r.hand, r.led);
        // firstTrickCard returns a slot of seat 1's hand, so the card in that slot is compared.
        EXPECT_EQ(s.hands[1][firstTrickCard(s, 1)], card(r.plays)) << r.why;
    }
}

TEST(FirstTrick, NoSamplingWithTenCards) {
    // This is the same hand as the first table row, so the expected card also matches that row's
    // lead.
    const GameState s = firstTrick("9ч Кч Тб 1к Тк Дп 9п Вп Кп 1п", nullptr);
    Random random(1);
    const CardChoice choice = chooseComputerCard(s, 1, KnownOutList{}, random);
    EXPECT_EQ(choice.samples, 0);
    EXPECT_EQ(s.hands[1][choice.slot], card("Тк"));
}

TEST(PickSlot, LargestSumThenTheLeadPreference) {
    // The sums below are indexed by slot from 1, so sums[0] belongs to slot 1 and the card listed
    // first here.
    const Hand own = test::handOf("Кч Дб Тп 9к");
    KnownOutList dealtOwn;  // what this seat was dealt
    for (const char* c : {"Кч", "Дб", "Тп", "9к", "Тб", "Кб", "9ч", "Вч", "Дч", "1ч"})
        dealtOwn.add(card(c));
    KnownOutList withHeartAce;
    for (const char* c : {"Кч", "Тч", "Тп", "9к"}) withHeartAce.add(card(c));

    struct Row {
        std::array<int, 10> sums;
        std::array<bool, 10> searched;
        bool leading;
        const KnownOutList* known;
        int slot;
        const char* why;
    };
    // Only slots 1 to 3 count as searched; the other seven stay false.
    const std::array<bool, 10> firstThree{true, true, true};
    const Row rows[] = {
        {{7, 3, 7}, firstThree, true, &dealtOwn, 3, "equal: the ace before a king whose ace is out"},
        {{7, 3, 7}, firstThree, true, &withHeartAce, 1, "equal: the king goes when its ace was dealt here"},
        {{7, 3, 7}, firstThree, false, &dealtOwn, 1, "answering: the first maximum"},
        {{9, 8, 7}, {false, true, true}, true, &dealtOwn, 2, "a slot never searched is not chosen"},
        {{-5, -3, -4}, firstThree, true, &dealtOwn, 2, "negative sums"},
        {{7, 7, 3}, firstThree, true, &dealtOwn, 2, "the queen of diamonds: ace and king dealt here"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(pickSlot(r.sums, r.searched, r.leading, own, *r.known), r.slot) << r.why;
}

TEST(SampleCount, FallsAsHandsGrow) {
    // 2 cards give 70 samples, falling by 10 down to 20 at 7 cards, then 10 and 5; e.g. 4 cards
    // reads expected[2], 50.
    const int expected[] = {70, 60, 50, 40, 30, 20, 10, 5};
    for (int cards = 2; cards <= 9; ++cards) EXPECT_EQ(sampleCount(cards), expected[cards - 2]);
}

}  // namespace
}  // namespace kirra

/*
 * Checks the card, deck and hand primitives that the rest of the engine tests lean on. It covers a
 * card's two-byte code and its UTF-8 text, rank values, points and resource names, and the fixed
 * numbering of the cards. It also covers shuffling, and how a hand sorts and searches its slots.
 * Cards come from their two-letter text through the fixture's card helper, so a fault here usually
 * shows up in the other engine tests as well.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "table_fixture.h"

namespace kirra {
namespace {

using test::card;
using test::handText;

TEST(CardCode, BytesAreTheWindows1251Letters) {
    // A card's bytes hold one byte per letter. fromBytes reads them back into a CardCode, and utf8
    // turns a card back into its two-letter text.
    EXPECT_EQ(card("Дч").bytes(), std::string("\xC4\xF7"));
    EXPECT_EQ(card("1п").bytes(), std::string("\x31\xEF"));
    EXPECT_EQ(CardCode::fromBytes("\xD2\xE1"), CardCode(Rank::Ace, Suit::Diamonds));
    EXPECT_EQ(CardCode::fromBytes("\xD2\xE1")->utf8(), "Тб");
    // Two '#' bytes parse to the empty card rather than failing, so an empty slot has a code of
    // its own.
    EXPECT_TRUE(CardCode::fromBytes("##")->isEmpty());
}

TEST(CardCode, RejectsWhatIsNotACard) {
    // Every bad input must give nullopt. The cases are a wrong length, an unknown rank or suit
    // letter, and '#' paired with a real letter.
    for (std::string_view bad : {"", "#", "Д", "Дчx", "Дz", "zч", "#ч", "Д#"})
        EXPECT_FALSE(CardCode::fromUtf8(bad).has_value()) << bad;
    EXPECT_FALSE(CardCode::fromBytes("\xC4\xF8").has_value());  // ш is no suit
    EXPECT_FALSE(CardCode::fromUtf8("\xD0").has_value());       // cut UTF-8
}

TEST(CardCode, ValuesPointsAndResourceCodes) {
    struct Row {
        const char* code;
        int value;
        int points;
        const char* resource;
    };
    // rankValue orders the six ranks 1 to 6, but points follow a different scale (0, 2, 3, 4, 10,
    // 11). So "1" sits below "Т" in order, and both are worth ten or more.
    const Row rows[] = {{"9ч", 1, 0, "Ch09"},  {"Вб", 2, 2, "Bu2J"}, {"Дк", 3, 3, "Kr3Q"},
                        {"Кп", 4, 4, "Pi4K"},  {"1ч", 5, 10, "Ch10"}, {"Тп", 6, 11, "Pi5A"}};
    for (const Row& r : rows) {
        EXPECT_EQ(card(r.code).rankValue(), r.value) << r.code;
        EXPECT_EQ(card(r.code).points(), r.points) << r.code;
        EXPECT_EQ(cardResourceCode(card(r.code)), r.resource) << r.code;
    }
    // The empty card has no rank, so it reports kEmptyMarker as its value.
    EXPECT_EQ(CardCode::empty().rankValue(), kEmptyMarker);
}

TEST(Deck, NumbersMapToTheFixedCards) {
    // Numbers run four per rank, with the suits in a fixed order inside each rank. For example, 14
    // gives rank group (14-1)/4 = 3 (the fourth, Д) and suit position (14-1)%4 = 1 (б). The rank
    // groups here are not in rankValue order, since "1" comes second.
    EXPECT_EQ(cardForNumber(1), card("9ч"));
    EXPECT_EQ(cardForNumber(4), card("9п"));
    EXPECT_EQ(cardForNumber(5), card("1ч"));
    EXPECT_EQ(cardForNumber(14), card("Дб"));
    EXPECT_EQ(cardForNumber(19), card("Кк"));
    EXPECT_EQ(cardForNumber(24), card("Тп"));
}

TEST(Deck, EveryShuffleIsAPermutationWorth120Points) {
    // A fixed seed keeps the 200 decks reproducible. Each deck must be complete, its cards must
    // add up to 120 points, and its slot order is collected as a byte string.
    Random random(42);
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        const Deck deck = shuffleDeck(random);
        ASSERT_TRUE(deck.isComplete());
        int points = 0;
        std::string order;
        for (int slot = 1; slot <= Deck::kSize; ++slot) {
            points += deck[slot].points();
            order += deck[slot].bytes();
        }
        EXPECT_EQ(points, 120);
        orders.insert(order);
    }
    // 200 distinct orders means no shuffle from one generator repeated another.
    EXPECT_EQ(orders.size(), 200u);
}

TEST(Deck, SameSeedSameDeals) {
    Random a(9), b(9);
    // shuffleDeck depends only on the generator's state, so equal seeds give equal decks deal
    // after deal.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shuffleDeck(a), shuffleDeck(b));
}

TEST(SortHand, OrderForEveryTrump) {
    const std::string all = "Тп 9ч Кк 1б Вп Дч 9б Тк 1ч Вк Дп Кб";
    struct Row {
        Suit trump;
        const char* order;
    };
    // In every row the trump suit ends the hand and the other suits are rearranged around it.
    // Within a suit, cards rise by rankValue. No trump sorts exactly like the last row's neighbour
    // Spades, whose suit is last anyway.
    const Row rows[] = {
        {Suit::None, "9ч Дч 1ч Вк Кк Тк 9б Кб 1б Вп Дп Тп"},
        {Suit::Spades, "9ч Дч 1ч Вк Кк Тк 9б Кб 1б Вп Дп Тп"},
        {Suit::Clubs, "9ч Дч 1ч Вп Дп Тп 9б Кб 1б Вк Кк Тк"},
        {Suit::Diamonds, "Вк Кк Тк 9ч Дч 1ч Вп Дп Тп 9б Кб 1б"},
        {Suit::Hearts, "Вк Кк Тк 9б Кб 1б Вп Дп Тп 9ч Дч 1ч"},
    };
    for (const Row& r : rows) {
        Hand hand = test::handOf(all);
        hand.sort(r.trump);
        EXPECT_EQ(handText(hand), r.order) << static_cast<int>(r.trump);
        EXPECT_EQ(hand.count(), 12);
    }
}

TEST(SortHand, ClosesGapsAndRecounts) {
    Hand hand = test::handOf("9ч Дч Кч 1ч Тч 9к Вк Дк Кк 1к");
    // Emptying slots 4 and 2 leaves gaps inside the hand; sort must push them to the end and
    // recount.
    hand[4] = CardCode::empty();
    hand[2] = CardCode::empty();
    hand.sort(Suit::None);
    EXPECT_EQ(handText(hand), "9ч Кч Тч 9к Вк Дк Кк 1к");
    EXPECT_EQ(hand.count(), 8);
    // Every slot from 9 up to Hand::kSlots must hold the empty card after the eight real cards.
    for (int slot = 9; slot <= Hand::kSlots; ++slot) EXPECT_TRUE(hand[slot].isEmpty());
}

TEST(HandLookup, FindsOnlyWithinTheFirstSlots) {
    Hand hand = test::handOf("9ч Дч Кч 1ч Тч 9к Вк Дк Кк 1к Тк Тб");
    // The optional second argument limits the search to the first slots. Тб sits in slot 12, so it
    // is found without a limit but not within 10, and 0 means not found.
    EXPECT_EQ(hand.slotOf(card("Тб")), 12);
    EXPECT_EQ(hand.slotOf(card("Тб"), 10), 0);
    EXPECT_TRUE(hand.holds(card("1к"), 10));
    EXPECT_FALSE(hand.holds(card("9п")));
    EXPECT_TRUE(hand.holdsSuit(Suit::Diamonds));
    // The only diamond is in slot 12, so a search of 11 slots misses the suit.
    EXPECT_FALSE(hand.holdsSuit(Suit::Diamonds, 11));
}

}  // namespace
}  // namespace kirra

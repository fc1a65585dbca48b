#include <gtest/gtest.h>

#include "table_fixture.h"

namespace kirra {
namespace {

using test::card;
using test::handText;

GameState answering(const std::string& hand, Suit leadSuit, Suit trump) {
    GameState s;
    s.hands[2] = test::handOf(hand);
    s.hands[2].sort(trump);
    s.cardInTrick = 2;
    s.leadSuit = leadSuit;
    s.trump = trump;
    return s;
}

TEST(IsIllegalCard, FollowSuitElseTrumpElseAnything) {
    struct Row {
        const char* hand;
        Suit lead;
        Suit trump;
        const char* chosen;
        bool illegal;
    };
    using enum Suit;
    const Row rows[] = {
        // Holding the led suit: only that suit, even a winning trump is refused.
        {"9ч Тч 9к Кб", Hearts, None, "9ч", false},
        {"9ч Тч 9к Кб", Hearts, None, "9к", true},
        {"9ч Тч 9к Кб", Hearts, Clubs, "9к", true},
        // No led suit but a trump: only trumps.
        {"9к Кк Кб Тп", Hearts, Clubs, "Кб", true},
        {"9к Кк Кб Тп", Hearts, Clubs, "9к", false},
        // Neither: anything.
        {"Кб Тп 1п", Hearts, Clubs, "Кб", false},
        {"Кб Тп 1п", Hearts, None, "1п", false},
        // No trump declared: any card once the led suit is gone.
        {"9к Кк Кб Тп", Hearts, None, "Кб", false},
        // The led suit is trump: follow it.
        {"9к Кк Кб", Clubs, Clubs, "Кб", true},
        {"9к Кк Кб", Clubs, Clubs, "Кк", false},
    };
    for (const Row& r : rows) {
        GameState s = answering(r.hand, r.lead, r.trump);
        const int slot = s.hands[2].slotOf(card(r.chosen));
        ASSERT_NE(slot, 0);
        EXPECT_EQ(isIllegalCard(s, 2, slot), r.illegal) << r.hand << " / " << r.chosen;
    }
}

TEST(IsIllegalCard, ALeadIsAlwaysLegal) {
    GameState s = answering("9ч Тч 9к", Suit::Clubs, Suit::Clubs);
    s.cardInTrick = 1;
    EXPECT_FALSE(isIllegalCard(s, 2, s.hands[2].slotOf(card("9ч"))));
}

TEST(TrickWinner, HigherTrumpElseHigherOfTheLedSuit) {
    struct Row {
        const char* first;
        const char* second;
        Suit trump;
        int winner;
    };
    using enum Suit;
    const Row rows[] = {
        {"9ч", "Тч", None, 1},    // same suit: higher rank
        {"1ч", "Кч", None, 0},    // the ten beats the king
        {"9ч", "Тк", None, 0},    // another suit never wins without trump
        {"9ч", "Тк", Spades, 0},  // nor with a trump of a third suit
        {"Тч", "9к", Clubs, 1},   // a trump beats the led suit
        {"9к", "Тч", Clubs, 0},   // a led trump holds
        {"9к", "Вк", Clubs, 1},   // two trumps: higher wins
    };
    for (const Row& r : rows) {
        const std::array<CardCode, 2> trick{card(r.first), card(r.second)};
        EXPECT_EQ(trickWinnerIndex(trick, trick[0].suit(), r.trump), r.winner)
            << r.first << " " << r.second;
    }
}

// Seat 2 declares at 100 and leads; it holds the marriages of hearts and clubs.
class Marriage : public ::testing::Test {
protected:
    test::Table t;

    void SetUp() override {
        t.decks.queued.push_back(test::deckOf("9ч 1ч Тч 9к 1к Тк 9б Вб Дб Кб",  //
                                              "Дч Кч Дк Кк Вк 1б Тб Вп Дп Кп",  //
                                              "9п 1п", "Тп Вч"));
        t.begin({.gameNumber = 2, .playerName = "Mr.X"});  // seat 2 bids first
        t.flow.pressAction();  // start
        t.flow.pressAction();  // 100
        t.flow.timerTick();    // bidLimit 0: the computer passes
        ASSERT_EQ(t.state().declarer, 2);
        t.flow.pressAction();  // open
        t.flow.pressAction();  // take
        t.flow.clickHandSlot(t.slotOf(2, "9п"));
        t.flow.clickHandSlot(t.slotOf(2, "1п"));
        t.flow.pressAction();
        t.flow.contractChosen(100);
        t.flow.pressAction();  // play starts
        ASSERT_EQ(t.state().phase, Phase::PlaySeat2);
        t.effects();
    }

    void play(int seat, std::string_view code) {
        if (seat == 2) t.flow.clickHandSlot(t.slotOf(2, code));
        else {
            t.computer.plays.push_back(card(code));
            t.flow.timerTick();
        }
    }
};

TEST_F(Marriage, FirstTrickQueenDeclaresNothing) {
    play(2, "Дч");
    EXPECT_EQ(t.state().trump, Suit::None);
    EXPECT_EQ(t.state().dealPoints[2], 0);
    EXPECT_TRUE(test::effectsOfType<fx::RoundPanel>(t.effects()).empty());
}

TEST_F(Marriage, LaterQueenWithKingAddsValueAndMakesTrump) {
    play(2, "Вп");
    play(1, "Тч");  // seat 1 cannot follow spades and has no trump: any card
    ASSERT_EQ(t.state().phase, Phase::TrickDone);
    ASSERT_EQ(t.state().leader, 2);
    t.flow.pressAction();
    t.effects();
    const int pointsBefore = t.state().dealPoints[2];

    play(2, "Дч");
    const Effects fx = t.effects();
    EXPECT_EQ(t.state().trump, Suit::Hearts);
    EXPECT_EQ(t.state().dealPoints[2], pointsBefore + 100);
    EXPECT_EQ(handText(t.state().hands[2]), "Вк Дк Кк 1б Тб Дп Кп Кч");  // hearts to the right
    const auto bubbles = test::effectsOfType<fx::Bubble>(fx);
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0].text, fx::Bubble::Text::Marriage);
    EXPECT_EQ(bubbles[0].suit, Suit::Hearts);
    EXPECT_EQ(test::soundsOf(fx), std::vector<SoundId>{SoundId::WSays40});

    play(1, "9ч");
    EXPECT_EQ(t.state().leader, 2);
}

TEST_F(Marriage, SecondMarriageChangesTrumpAndKeepsThePoints) {
    play(2, "Вп");
    play(1, "Тч");
    t.flow.pressAction();
    play(2, "Дч");  // hearts, 100
    play(1, "9ч");
    t.flow.pressAction();
    const int afterHearts = t.state().dealPoints[2];
    play(2, "Дк");  // clubs, 60
    EXPECT_EQ(t.state().trump, Suit::Clubs);
    EXPECT_EQ(t.state().dealPoints[2], afterHearts + 60);
    EXPECT_EQ(test::soundsOf(t.effects()).back(), SoundId::WSays20);
}

TEST_F(Marriage, KingLedWithQueenIsNoDeclaration) {
    play(2, "Вп");
    play(1, "Тч");
    t.flow.pressAction();
    play(2, "Кч");
    EXPECT_EQ(t.state().trump, Suit::None);
}

TEST_F(Marriage, IllegalAnswerOnlySoundsAndTheTrickCompletesOnce) {
    play(2, "Вк");
    play(1, "Тк");
    ASSERT_EQ(t.state().leader, 1);
    t.flow.pressAction();
    play(1, "9б");
    t.effects();
    const GameState before = t.state();
    t.flow.clickHandSlot(t.slotOf(2, "Кп"));  // holds diamonds: must follow
    EXPECT_EQ(test::soundsOf(t.effects()), std::vector<SoundId>{SoundId::WWrongs});
    EXPECT_EQ(t.state().phase, Phase::PlaySeat2);
    EXPECT_EQ(t.state().hands[2], before.hands[2]);

    play(2, "1б");
    EXPECT_EQ(t.state().phase, Phase::TrickDone);
    EXPECT_EQ(t.state().leader, 2);
    EXPECT_EQ(t.computer.cardPlayedCalls, 4);  // the refused card was never played
}

TEST_F(Marriage, CollectingClearsTheTrickAndRecordsTheCards) {
    play(2, "Вп");
    play(1, "Тч");
    t.flow.pressAction();
    EXPECT_EQ(t.state().phase, Phase::PlaySeat2);
    EXPECT_EQ(t.state().trickNumber, 2);
    EXPECT_EQ(t.state().cardInTrick, 1);
    EXPECT_EQ(t.state().leadSuit, Suit::None);
    EXPECT_EQ(t.state().playedCards, test::cards("Вп Тч"));
    EXPECT_EQ(t.state().dealPoints[2], 13);
}

}  // namespace
}  // namespace kirra

/*
 * Tests what KnownOutList concludes from an opponent's answer in a trick, how add handles
 * duplicate and empty cards, and that the engine passes the computer its own ten dealt cards when
 * it takes the talon.
 */
#include <gtest/gtest.h>

#include "ai/known_out_list.h"
#include "engine/game_state.h"
#include "engine/table_fixture.h"

namespace kirra {
namespace {

using test::card;

// The list after the second card of a trick led by `leader`.
KnownOutList afterTrick(int leader, const char* led, const char* answer, Suit trump) {
    // The list sees the trick twice through seat 1: first with only the led card (cardInTrick 1),
    // then with the answer added (cardInTrick 2).
    GameState s;
    s.trickLeader = leader;
    s.trump = trump;
    s.trickCards = {card(led), CardCode::empty()};
    s.leadSuit = card(led).suit();
    s.cardInTrick = 1;
    KnownOutList known;
    known.cardPlayed(s, 1);
    s.trickCards[1] = card(answer);
    s.cardInTrick = 2;
    known.cardPlayed(s, 1);
    return known;
}

int countSuit(const KnownOutList& known, Suit suit) {
    int n = 0;
    // Counts how many cards of one suit the list holds; a row's 6 means the whole suit.
    for (Rank rank : kRanks) n += known.contains(CardCode(rank, suit));
    return n;
}

TEST(KnownOutList, WhatTheOpponentsAnswerShows) {
    struct Row {
        int leader;
        const char* led;
        const char* answer;
        Suit trump;
        int hearts, clubs, spades;
        const char* why;
    };
    using enum Suit;
    // When seat 2 leads, only the two played cards are added; nothing is inferred from seat 2's
    // play.
    const Row rows[] = {
        {1, "9ч", "Тч", None, 2, 0, 0, "followed: just the two cards"},
        {1, "9ч", "Тп", None, 6, 0, 1, "showed out of hearts"},
        {1, "9ч", "Тп", Clubs, 6, 6, 1, "showed out of hearts and held no trump"},
        {1, "9ч", "Тк", Clubs, 6, 1, 0, "trumped: out of hearts only"},
        {1, "9к", "Тп", Clubs, 0, 6, 1, "the led suit is trump"},
        {2, "9ч", "Тп", Clubs, 1, 0, 1, "the opponent led: nothing inferred"},
    };
    for (const Row& r : rows) {
        const KnownOutList known = afterTrick(r.leader, r.led, r.answer, r.trump);
        EXPECT_EQ(countSuit(known, Hearts), r.hearts) << r.why;
        EXPECT_EQ(countSuit(known, Clubs), r.clubs) << r.why;
        EXPECT_EQ(countSuit(known, Spades), r.spades) << r.why;
    }
}

TEST(KnownOutList, AddsEachCardOnceInOrder) {
    KnownOutList known;
    known.add(card("Тч"));
    known.add(card("9п"));
    // A repeated card and an empty card are ignored, so the third entry stays empty.
    known.add(card("Тч"));
    known.add(CardCode::empty());
    EXPECT_EQ(known[1], card("Тч"));
    EXPECT_EQ(known[2], card("9п"));
    EXPECT_TRUE(known[3].isEmpty());
    EXPECT_TRUE(known.wasDealtOwn(card("9п")));
}

TEST(KnownOutList, EngineHandsOverTheComputersCardsAsDealt) {
    test::Table t;
    t.decks.queued.push_back(test::deckOf("9ч 1ч Тч 9к 1к Тк 9б Вб Дб Кб",  //
                                          "Дч Кч Дк Кк Вк 1б Тб Вп Дп Кп",  //
                                          "9п 1п", "Тп Вч"));
    // A limit of 200 lets the computer raise over the opening bid.
    t.computer.bidLimit = 200;
    t.begin({.gameNumber = 2, .playerName = "Mr.X"});
    t.flow.pressAction();
    t.flow.pressAction();  // seat 2 opens 100
    t.flow.timerTick();    // seat 1 raises to 105
    t.flow.pressPass();
    ASSERT_EQ(t.state().declarer, 1);
    t.flow.pressAction();
    t.flow.pressAction();
    // The computer receives the first group of the queued deck, in the order it was dealt.
    EXPECT_EQ(t.computer.talonTakenOwnCards, test::cards("9ч 1ч Тч 9к 1к Тк 9б Вб Дб Кб"));
}

}  // namespace
}  // namespace kirra

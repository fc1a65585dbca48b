/*
 * Tests the tournament wire format: fixed twenty-byte frames built by frameText, longer deal
 * messages, readTournamentMessage turning either into a typed message, and FrameReassembler
 * cutting a byte stream back into whole messages. The reader is tried on every message kind a
 * server sends and on malformed input it must refuse.
 */
#include "online/tournament_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace kirra {
namespace {

Deck someDeck() {
    Random random(7);
    return shuffleDeck(random);
}

TEST(TournamentFrames, FramesArePaddedToTwentyWithTheSeatLast) {
    // Padding is '#' up to nineteen bytes and the seat digit is the twentieth, so htorgn gets
    // thirteen '#'. A result report holds the score and its negation, each right-aligned in five
    // columns, and a played slot is two digits.
    const std::vector<std::pair<std::string, std::string>> rows{
        {frameText("htorgn", 2), "htorgn#############2"},
        {frameText(connectText(1), 1), "connect1###########1"},
        {frameText(resultReportText(300), 1), "o  300 -300########1"},
        {frameText(resultReportText(-25), 1), "o  -25   25########1"},
        {frameText(kNextDealText, 1), "bnext##############1"},
        {frameText(tournamentMoveText({.kind = PeerMove::Kind::Play, .slot = 7}), 2), "hhod07#############2"},
        {frameText(tournamentMoveText({.kind = PeerMove::Kind::Contract, .contract = 120}), 1), "hnewz120###########1"},
        // A message as long as a frame keeps its length; the seat digit takes the last place.
        {frameText("s0123456789abcdefghij", 1), "s0123456789abcdefgh1"},
    };
    for (const auto& [frame, expected] : rows) EXPECT_EQ(frame, expected);
}

TEST(TournamentFrames, ServerMessagesReadByTheirFirstLetter) {
    const Deck deck = someDeck();
    const PeerMove discard{.kind = PeerMove::Kind::Discard, .card1 = deck[3], .card2 = deck[9]};
    // The first letter decides the kind. h carries a move, and s a chat line whose seat comes from
    // the last digit, with padding stripped. e, a and T are end notices, and a connect frame is
    // read but ignored.
    const std::vector<std::pair<std::string, TournamentMessage>> rows{
        {tournamentDealText(deck), TournamentDeal{deck}},
        {frameText("htorgy", 2), PeerMove{.kind = PeerMove::Kind::Raise}},
        {frameText("hbegin", 1), PeerMove{.kind = PeerMove::Kind::Begin}},
        {frameText("hnewz115", 1), PeerMove{.kind = PeerMove::Kind::Contract, .contract = 115}},
        {frameText(tournamentMoveText(discard), 2), discard},
        {frameText("sHello there", 2), TournamentChat{"Hello there", 2}},
        {frameText("s", 1), TournamentChat{"", 1}},
        {frameText("e", 0), LinkEnded{}},
        {frameText("a", 0), OpponentLeft{}},
        {frameText("T", 0), OpponentTimedOut{}},
        {frameText("connect2", 2), IgnoredFrame{}},
    };
    for (const auto& [whole, expected] : rows) {
        const auto message = readTournamentMessage(whole);
        ASSERT_TRUE(message) << whole;
        EXPECT_EQ(*message, expected) << whole;
    }
}

TEST(TournamentFrames, WhatNoServerSendsIsRefused) {
    std::string badDeal = tournamentDealText(someDeck());
    badDeal[3] = badDeal[1];  // the same card twice
    // Refused are a deal with a repeated card or cut to 100 bytes, a non-numeric contract or slot,
    // an unknown h word, control bytes inside a frame, and a message shorter than a frame.
    const std::vector<std::string> refused{
        "",
        badDeal,
        tournamentDealText(someDeck()).substr(0, 100),
        frameText("hnewzabc", 1),
        frameText("hhodxx", 1),
        frameText("hgarbage", 1),
        std::string("htorgy\n#############1"),
        std::string("e\0##################", kFrameSize),
        "htorgy",
    };
    for (const auto& whole : refused) EXPECT_FALSE(readTournamentMessage(whole)) << whole;
}

TEST(TournamentFrames, ReassemblerYieldsWholeMessagesWhateverTheCut) {
    const std::vector<std::string> sent{frameText("hbegin", 1), tournamentDealText(someDeck()), frameText("htorgn", 2),
                                        frameText("sHi", 2), tournamentDealText(someDeck()), frameText("e", 0)};
    std::string stream;
    for (const auto& message : sent) stream += message;
    // Every cut point, both ends included, splits a stream of mixed deals and frames into two
    // feeds. Between feeds the reassembler never holds more than one deal's worth of bytes.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReassembler reassembler;
        auto whole = reassembler.feed(std::string_view(stream).substr(0, cut));
        EXPECT_LE(reassembler.pending(), kTournamentDealSize);
        const auto rest = reassembler.feed(std::string_view(stream).substr(cut));
        whole.insert(whole.end(), rest.begin(), rest.end());
        EXPECT_EQ(whole, sent) << "cut at " << cut;
        EXPECT_EQ(reassembler.pending(), 0u);
    }
    // Byte by byte as well.
    FrameReassembler reassembler;
    std::vector<std::string> whole;
    for (const char byte : stream) {
        const auto got = reassembler.feed(std::string_view(&byte, 1));
        whole.insert(whole.end(), got.begin(), got.end());
    }
    EXPECT_EQ(whole, sent);
}

}  // namespace
}  // namespace kirra

/*
 * Tests PeerStream, which takes bytes as they arrive from a peer and cuts them into moves, deals,
 * chat lines and garbage. feed returns, in order, the messages that a read completes, and it holds
 * the bytes of an unfinished message; pending reports how many bytes it holds. Unreadable bytes
 * come out as Garbage instead of vanishing, while an abort text is swallowed with no message of
 * its own.
 */
#include <gtest/gtest.h>

#include <random>

#include "net/peer_stream.h"
#include "net_fixtures.h"

namespace kirra {
namespace {

using Kind = PeerMove::Kind;
using Messages = std::vector<PeerMessage>;

const PeerMove kOpen{.kind = Kind::OpenTalon};
const PeerMove kTake{.kind = Kind::TakeTalon};
// Move texts come from peerMoveText, so the stream is tested on the writer's own output.
const std::string kOpenText = peerMoveText(kOpen, 2);
const std::string kTakeText = peerMoveText(kTake, 2);

DealMessage someDeal() { return {test::orderedDeck(), Rules{.start500 = true}}; }
std::string someDealText() { return dealMessageText(someDeal().deck, someDeal().rules); }

TEST(PeerStream, WholeMessagesInOneReadComeOutInOrder) {
    struct Row {
        const char* what;
        std::string read;
        Messages expected;
    };
    // "quack" holds an "a" yet comes out as one Garbage, not split where an abort could begin;
    // after "s" the rest of a read is chat even if it looks like a move; a refused ten-byte move
    // and a refused deal-sized text starting with "b" are each dropped whole.
    const Row rows[] = {
        {"two moves", kOpenText + kTakeText, {kOpen, kTake}},
        {"a deal then a move", someDealText() + kOpenText, {someDeal(), kOpen}},
        {"garbage before a move", "xyz" + kOpenText, {Garbage{"xyz"}, kOpen}},
        {"garbage around an a", "quack" + kOpenText, {Garbage{"quack"}, kOpen}},
        {"abort is ignored", "abort" + kOpenText + "abort", {kOpen}},
        {"a chat line takes the rest", kOpenText + "sHi hhod01###2", {kOpen, ChatMessage{"Hi hhod01###2"}}},
        {"an empty chat line", "s", {ChatMessage{""}}},
        {"a refused move is dropped whole", "hxxxxx###1" + kTakeText, {Garbage{"hxxxxx###1"}, kTake}},
        {"a refused deal is dropped whole", "b" + std::string(125, 'x') + kTakeText,
         {Garbage{"b" + std::string(125, 'x')}, kTake}},
    };
    for (const Row& r : rows) {
        PeerStream stream;
        EXPECT_EQ(stream.feed(r.read), r.expected) << r.what;
        // Nothing may stay held once a read ends on a message boundary.
        EXPECT_EQ(stream.pending(), 0u) << r.what;
    }
}

// Every way of cutting the text in two gives the message once, when its last byte arrives.
void expectWholeOnlyAtTheEnd(const std::string& text, const PeerMessage& message) {
    // Every cut from after the first byte to before the last: the first part yields nothing and is
    // held in full, and the rest yields the one message.
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
        PeerStream stream;
        EXPECT_TRUE(stream.feed(text.substr(0, cut)).empty()) << cut;
        EXPECT_EQ(stream.pending(), cut);
        EXPECT_EQ(stream.feed(text.substr(cut)), Messages{message}) << cut;
        EXPECT_EQ(stream.pending(), 0u);
    }
}

TEST(PeerStream, MoveSplitOverTwoReads) { expectWholeOnlyAtTheEnd(kOpenText, kOpen); }

TEST(PeerStream, DealSplitOverTwoReads) { expectWholeOnlyAtTheEnd(someDealText(), someDeal()); }

TEST(PeerStream, MoveSplitOverTenReads) {
    PeerStream stream;
    // Every byte but the last is fed alone; the final feed from offset 9 carries the last byte of
    // the ten-byte move.
    for (std::size_t i = 0; i + 1 < kTakeText.size(); ++i)
        EXPECT_TRUE(stream.feed(kTakeText.substr(i, 1)).empty()) << i;
    EXPECT_EQ(stream.feed(kTakeText.substr(9)), Messages{kTake});
}

TEST(PeerStream, AbortSplitOverTwoReadsIsStillIgnored) {
    PeerStream stream;
    EXPECT_TRUE(stream.feed("abo").empty());
    // The "rt" that finishes the held "abo" completes an abort, which is dropped, and the move
    // after it comes out.
    EXPECT_EQ(stream.feed("rt" + kOpenText), Messages{kOpen});
}

TEST(PeerStream, AChatLineEndsWithItsRead) {
    PeerStream stream;
    EXPECT_EQ(stream.feed("sHel"), Messages{ChatMessage{"Hel"}});
    // The chat line ended with the previous read, so the "lo" that follows is garbage, not more
    // chat.
    EXPECT_EQ(stream.feed("lo"), Messages{Garbage{"lo"}});
}

TEST(PeerStream, APeerThatStopsMidMessageLeavesItPending) {
    PeerStream stream;
    EXPECT_EQ(stream.feed(kOpenText + "hhod0"), Messages{kOpen});
    // An empty read changes nothing: the five bytes of the unfinished text stay held.
    EXPECT_TRUE(stream.feed("").empty());
    EXPECT_EQ(stream.pending(), 5u);
}

TEST(PeerStream, FloodsOfJunkAreDroppedAndTheBufferStaysSmall) {
    PeerStream stream;
    const std::string junk(1 << 20, 'x');
    // A megabyte of bytes that start no message comes out as one Garbage, with nothing held.
    EXPECT_EQ(stream.feed(junk), Messages{Garbage{junk}});
    EXPECT_EQ(stream.pending(), 0u);

    // Random bytes begin messages now and then; none may make the stream hold more than a deal.
    std::mt19937 bytes(3);
    std::size_t dropped = 0;
    // Five hundred reads of 1000 random bytes from a fixed-seed mt19937, so every run sees the
    // same bytes.
    for (int read = 0; read < 500; ++read) {
        std::string chunk(1000, '\0');
        for (char& b : chunk) b = static_cast<char>(bytes());
        for (const PeerMessage& m : stream.feed(chunk))
            if (auto* g = std::get_if<Garbage>(&m)) dropped += g->bytes.size();
        // Held bytes stay below one deal's size, so no flood can grow the buffer.
        EXPECT_LT(stream.pending(), kDealMessageSize);
    }
    EXPECT_GT(dropped, 0u);
    // Once whatever was begun has been filled up and dropped, moves come through again.
    stream.feed(std::string(kDealMessageSize, 'x'));
    // The deal-sized run of "x" before this completes whatever the random bytes had begun.
    EXPECT_EQ(stream.feed(kOpenText), Messages{kOpen});
}

}  // namespace
}  // namespace kirra

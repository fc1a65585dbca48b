/*
 * Checks how FrameReassembler cuts a byte stream into tournament messages, and checks the frame
 * helpers. Ordinary frames are kFrameSize bytes, padded with '#' and ending in a seat digit. When
 * the source is the game server, a frame starting with 'b' is a deal of kDealSize bytes; from a
 * player, a 'b' frame stays ordinary. The stream tests cut the input at every byte and check that
 * joining the two feeds' output gives the same messages. pending() reports the bytes held for an
 * unfinished frame. The helper tests cover notice frames, seat announcements, reported margins and
 * the printable check.
 */
#include "frame_reassembler.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "net/peer_messages.h"
#include "tournament_frames.h"

namespace kirra::tournament {
namespace {

using Messages = std::vector<std::string>;

// 20-byte sample frames in the wire layout: text, '#' padding, seat digit.
const std::string kRaise = "htorgy#############2";
const std::string kChat = "sHello#############1";

// The fixed seed makes the deal the same on every run.
std::string someDeal() {
    Random random(7);
    return dealFrame(shuffleDeck(random));
}

TEST(FrameReassembler, JoinsAFrameCutAtEveryByte) {
    for (const auto source : {FrameSource::Player, FrameSource::GameServer}) {
        // cut runs from 0 to kFrameSize inclusive, so the first or the second feed is empty at the
        // ends.
        for (std::size_t cut = 0; cut <= kFrameSize; ++cut) {
            FrameReassembler frames(source);
            Messages got = frames.feed(std::string_view(kRaise).substr(0, cut));
            // A complete frame is passed on at once. At cut 20 nothing is held, hence the modulo.
            EXPECT_EQ(frames.pending(), cut % kFrameSize) << cut;
            const Messages rest = frames.feed(std::string_view(kRaise).substr(cut));
            got.insert(got.end(), rest.begin(), rest.end());
            EXPECT_EQ(got, Messages{kRaise}) << cut;
            EXPECT_EQ(frames.pending(), 0u);
        }
    }
}

TEST(FrameReassembler, SplitsMergedFramesAndKeepsTheUnfinishedRest) {
    FrameReassembler frames(FrameSource::Player);
    // Two whole frames come out; the first 7 bytes of a third are held.
    EXPECT_EQ(frames.feed(kRaise + kChat + kRaise.substr(0, 7)), (Messages{kRaise, kChat}));
    EXPECT_EQ(frames.pending(), 7u);
    // The 13 remaining bytes complete the held frame ahead of the next one.
    EXPECT_EQ(frames.feed(kRaise.substr(7) + kChat), (Messages{kRaise, kChat}));
    EXPECT_EQ(frames.feed(""), Messages{});
}

TEST(FrameReassembler, TheGameServersDealIs121BytesWhereverItIsCut) {
    const std::string deal = someDeal();
    ASSERT_EQ(deal.size(), kDealSize);
    const std::string stream = kChat + deal + kRaise + deal;
    // The cut positions include places inside both deals and at every boundary.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameReassembler frames(FrameSource::GameServer);
        Messages got = frames.feed(std::string_view(stream).substr(0, cut));
        const Messages rest = frames.feed(std::string_view(stream).substr(cut));
        got.insert(got.end(), rest.begin(), rest.end());
        EXPECT_EQ(got, (Messages{kChat, deal, kRaise, deal})) << cut;
    }
    // From a player, "b" starts an ordinary frame ("bnext").
    FrameReassembler fromPlayer(FrameSource::Player);
    const std::string next = "bnext##############1";
    // With Player as the source, "bnext" takes only 20 bytes, and kRaise follows as its own frame.
    EXPECT_EQ(fromPlayer.feed(next + kRaise), (Messages{next, kRaise}));
}

TEST(TournamentFrames, NoticesDealsAndReports) {
    EXPECT_EQ(noticeFrame(Notice::End), "e##################0");
    EXPECT_EQ(noticeFrame(Notice::Abandoned), "a##################0");
    EXPECT_EQ(noticeFrame(Notice::TimeUp), "T##################0");

    // The deal is the peer deal message without its rule letters; 24 distinct cards.
    const std::string deal = someDeal();
    EXPECT_EQ(deal.front(), 'b');
    // Only a complete, valid deal reads back with a value.
    const auto read = readDealMessage(deal + "\xCB\xC8\xCB" "1" "\xCB");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->deck.isComplete());

    EXPECT_EQ(connectSeat("connect1###########1"), 1);
    EXPECT_EQ(connectSeat("connect2###########2"), 2);
    // Only seats 1 and 2 can be announced; other frames give no seat.
    EXPECT_EQ(connectSeat("connect3###########3"), std::nullopt);
    EXPECT_EQ(connectSeat("htorgy#############1"), std::nullopt);

    struct Report {
        std::string frame;
        std::optional<int> margin;
    };
    // The first field is the margin. In the accepted frames the second field is its negation;
    // equal signs, a non-digit, a blank field or a short frame give nullopt.
    const std::vector<Report> reports{
        {"o  300 -300########1", 300},
        {"o -120  120########1", -120},
        {"o    0    0########1", 0},
        {"o-1000 1000########1", -1000},
        {"o  300  300########1", std::nullopt},
        {"o  3x0 -300########1", std::nullopt},
        {"o          ########1", std::nullopt},
        {"o  30", std::nullopt},
    };
    for (const auto& report : reports) EXPECT_EQ(reportedMargin(report.frame), report.margin) << report.frame;

    EXPECT_TRUE(isPrintableFrame(kRaise));
    // Bytes above 127 count as printable. An embedded NUL, a newline or a frame of the wrong
    // length do not.
    EXPECT_TRUE(isPrintableFrame("s\xCF\xF0\xE8\xE2\xE5\xF2############2")) << "Cyrillic chat";
    EXPECT_FALSE(isPrintableFrame(std::string("htorgy\0############2", 20)));
    EXPECT_FALSE(isPrintableFrame("htorgy\n############2"));
    EXPECT_FALSE(isPrintableFrame("htorgy"));
}

}  // namespace
}  // namespace kirra::tournament

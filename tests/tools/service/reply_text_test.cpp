/*
 * Checks that finishedReply turns a reply into the client's encoding and that the client's own
 * readers split it back into the fields that were put in.
 */
#include "reply_text.h"

#include <gtest/gtest.h>

#include "online/reply_readers.h"
#include "online/segment_fields.h"

namespace kirra::service {
namespace {

TEST(ReplyText, SegmentsSurviveTheClientsSplitAndEndWithTheDatalessHash) {
    const std::string reply = finishedReply("ok$" + spacedSegment({"Краснодар", "", "1-001"}));
    EXPECT_EQ(reply, "ok$\xCA\xF0\xE0\xF1\xED\xEE\xE4\xE0\xF0 # 1-001#");
    const auto fields = segmentFields(*firstSegment(reply));
    ASSERT_EQ(fields.size(), 5u);
    // The spaced segment's empty middle field reads back as "#", with five fields in all as the
    // client splits them.
    EXPECT_EQ(fields[2], "#");
    EXPECT_EQ(fields[3], "1-001");

    const std::string profile = finishedReply("ok$" + profileSegment({"Ann", "", "likes cards"}));
    EXPECT_EQ(profile, "ok$Ann~~likes cards#");
    EXPECT_EQ(segmentFields(*firstSegment(profile), kProfileFieldSeparator)[3], "likes cards");
}

TEST(ReplyText, TextWithoutAWindows1251FormIsRefusedNotAltered) {
    // One character with no Windows-1251 form turns the whole reply into "no#".
    EXPECT_EQ(finishedReply("ok$東京"), "no#");
}

}  // namespace
}  // namespace kirra::service

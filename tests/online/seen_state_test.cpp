/*
 * Tests the chat and news seen-state files. The chat file holds a number and two 0/1 flags on
 * separate lines, and the news file holds one number. Each reader falls back to defaults line by
 * line.
 */
#include "online/seen_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kirra {
namespace {

// The number must be plain digits within range, or it becomes 1, though 0 itself round-trips. A
// flag is set only by exactly "1". A leading space or an embedded NUL spoils its line.
TEST(SeenState, ChatFileReadsWithDefaultsForWhatIsMissingOrDamaged) {
    const std::vector<std::pair<std::string, ChatSeenState>> cases{
        {"", {1, false, false}},
        {"57\n1\n1\n", {57, true, true}},
        {"57\r\n0\r\n1\r\n", {57, false, true}},
        {"57", {57, false, false}},
        {"57\n1", {57, true, false}},
        {"abc\n1\n0\n", {1, true, false}},
        {"-5\n1\n1\n", {1, true, true}},
        {"12x\nyes\n2\n", {1, false, false}},
        {"99999999999999999999\n1\n", {1, true, false}},
        {" 7\n 1\n", {1, false, false}},
        {std::string("4\0\n1\n", 5), {1, true, false}},
        {"\xFF\xFE\n\n\n\n\n", {1, false, false}},
    };
    for (const auto& [bytes, state] : cases) EXPECT_EQ(readChatSeenState(bytes), state) << bytes;
}

TEST(SeenState, ChatFileReadsBackWhatWasWritten) {
    // The default state is number 1 with both flags off, written with CRLF endings.
    EXPECT_EQ(writeChatSeenState(ChatSeenState{}), "1\r\n0\r\n0\r\n");
    for (const ChatSeenState state : {ChatSeenState{0, true, false}, ChatSeenState{123456, false, true}})
        EXPECT_EQ(readChatSeenState(writeChatSeenState(state)), state);
}

// Only the first line is read, so a leading empty line gives 0, as do a sign, text or an inner
// space.
TEST(SeenState, NewsFileCountsAsZeroUnlessItHoldsANumber) {
    const std::vector<std::pair<std::string, int>> cases{
        {"", 0}, {"42\n", 42}, {"42\r\n", 42}, {"42", 42}, {"news\n", 0}, {"-3\n", 0}, {"4 2\n", 0}, {"\n42\n", 0},
    };
    for (const auto& [bytes, number] : cases) EXPECT_EQ(readNewsSeenNumber(bytes), number) << bytes;
    EXPECT_EQ(writeNewsSeenNumber(42), "42\r\n");
    EXPECT_EQ(readNewsSeenNumber(writeNewsSeenNumber(99999)), 99999);
}

}  // namespace
}  // namespace kirra

/*
 * Tests the low-level readers of service replies. In a reply a status word precedes the first "$",
 * data follows it, and the last character is a terminator that data never includes. The readers
 * check a status word, take a number, take the first data segment, split "$"…"*" records up to a
 * limit, or check a statistics acknowledgement.
 */
#include "online/reply_readers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kirra {
namespace {

struct MarkerCase {
    std::string reply;
    std::string word;
    bool expected;
};

// The word is matched as a substring of the text before the first "$". So "is ok" contains "is",
// while "no" inside "Krasnodar" after the "$" is not taken as a status.
TEST(HasMarker, LooksOnlyBeforeTheFirstDollar) {
    const std::vector<MarkerCase> cases{
        {"ok$Krasnodar Russia 1-001 M\r\n", "no", false},  // a city in the data is no status word
        {"ok$Krasnodar Russia 1-001 M\r\n", "ok", true},
        {"no\r\n", "no", true},
        {"Krasnodar", "no", true},  // without "$" the whole reply counts
        {"o$k", "ok", false},
        {"$ok", "ok", false},
        {"is ok", "is", true},
        {"", "ok", false},
        {"o", "ok", false},
    };
    for (const auto& c : cases) EXPECT_EQ(hasMarker(c.reply, c.word), c.expected) << c.reply << " / " << c.word;
}

struct NumberCase {
    std::string reply;
    std::optional<int> expected;
};

// Digits after the last "$" are read up to the first non-digit, never including the final
// character. So "$1234" gives 123 and "$7" nothing, while a sign or a value too large gives
// nullopt.
TEST(LastNumber, ReadsDigitsAfterTheLastDollarButNeverTheLastCharacter) {
    const std::vector<NumberCase> cases{
        {"$1234", 123},
        {"$1234\n", 1234},
        {"ok$57\r\n", 57},
        {"$12$34\n", 34},
        {"$42abc\n", 42},
        {"$7", std::nullopt},
        {"$\n", std::nullopt},
        {"$", std::nullopt},
        {"$abc\n", std::nullopt},
        {"$-5\n", std::nullopt},
        {"$99999999999\n", std::nullopt},
        {"1234\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(lastNumber(c.reply), c.expected) << c.reply;
}

struct SegmentCase {
    std::string reply;
    std::optional<std::string> expected;
};

// Without a second "$" the segment stops one character before the end, so "$ab" gives "a". A reply
// with no "$" gives nullopt rather than an empty string.
TEST(FirstSegment, EndsAtTheNextDollarOrBeforeTheLastCharacter) {
    const std::vector<SegmentCase> cases{
        {"ok$Moscow Russia 1-001 M\n", "Moscow Russia 1-001 M"},
        {"$a b$c d\n", "a b"},
        {"$a b*\n", "a b*"},
        {"$ab", "a"},
        {"$a", ""},
        {"$", ""},
        {"$$\n", ""},
        {"no\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(firstSegment(c.reply), c.expected) << c.reply;
}

struct RecordsCase {
    std::string reply;
    std::size_t max;
    std::vector<std::string> expected;
};

// Each record runs from "$" to "*", and text between records is skipped. A last record without "*"
// ends before the terminator, and a trailing lone "$" adds nothing.
TEST(RecordSegments, SplitsDollarStarRecordsUpToTheLimit) {
    const std::vector<RecordsCase> cases{
        {"$1 x 500 Ann*$2 x 400 Bob*\r\n", 10, {"1 x 500 Ann", "2 x 400 Bob"}},
        {"head$a*junk$b*\n", 10, {"a", "b"}},
        {"$a b\n", 10, {"a b"}},
        {"$a*$b*$c*\n", 2, {"a", "b"}},
        {"$a*$", 10, {"a"}},
        {"$*\n", 10, {""}},
        {"$", 10, {}},
        {"text*\n", 10, {}},
        {"", 10, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(recordSegments(c.reply, c.max), c.expected) << c.reply;
}

// Twelve records numbered 0 to 11 are cut to kRecordsPerReply; keeping "9" as the last shows the
// limit is ten.
TEST(RecordSegments, StopsAtTenRecords) {
    std::string reply;
    for (int i = 0; i < 12; ++i) reply += "$" + std::to_string(i) + "*";
    reply += "\n";
    const auto records = recordSegments(reply, kRecordsPerReply);
    ASSERT_EQ(records.size(), kRecordsPerReply);
    EXPECT_EQ(records.back(), "9");
}

// After the last "$", the second and third characters must be "ok"; the first may be anything,
// even a space.
TEST(StatisticsAccepted, WantsOkAsSecondAndThirdCharacterAfterTheLastDollar) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"$ ok#\n", true},
        {"x$no$1ok#\n", true},
        {"$1ok", true},
        {"$ok#\n", false},
        {"$1o#k\n", false},
        {"$1no#\n", false},
        {" ok#\n", false},
        {"$", false},
        {"", false},
    };
    for (const auto& [reply, expected] : cases) EXPECT_EQ(statisticsAccepted(reply), expected) << reply;
}

}  // namespace
}  // namespace kirra

/*
 * Tests the statistics form bodies, each led by game number 63, and readStatisticsReply. That
 * reader fills a TQivStat from a '$'-led list of space-separated values and takes the game number
 * from its caller.
 */
#include "online/statistics_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kirra {
namespace {

TEST(StatisticsRequests, BodiesGoToThisProgramsGameNumber) {
    const std::vector<std::pair<std::vector<BodyField>, std::string>> rows{
        {statisticsStartFields(1, 0), "gid=63&stat1=1&stat2=0"},
        {likeFields("Ann"), "gid=63&stat3=1&stat4=Ann"},
        {gameStatisticsFields({1, 0, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         "gid=63&R1=1&R2=0&R3=35&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"},
    };
    for (const auto& [list, expected] : rows) EXPECT_EQ(fieldsBody(list), expected);
    EXPECT_EQ(formBody(statisticsReadFields(63)), "gid=63");
}

TEST(StatisticsRequests, StatisticsReplyFillsTheRecord) {
    const auto stat = readStatisticsReply("$120 40 7 Ann 90 3 51 39 12 4 0 0 0 0 0 0 0 ##", 63);
    ASSERT_TRUE(stat);
    TQivStat expected;
    expected.gid = 63;
    expected.stat1 = 120;
    expected.stat2 = 40;
    expected.stat3 = 7;
    expected.stat4 = "Ann";
    expected.statX = {90, 3, 51, 39, 12, 4, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(*stat, expected);

    // A short reply still parses. The missing name field holds the closing '#' and the missing
    // counters stay zero, while replies without '$' fail.
    const auto shortReply = readStatisticsReply("$5 1#", 63);
    ASSERT_TRUE(shortReply);
    EXPECT_EQ(shortReply->stat1, 5);
    EXPECT_EQ(shortReply->stat2, 1);
    EXPECT_EQ(shortReply->stat4, "#");
    EXPECT_EQ(shortReply->statX[11], 0);

    for (const char* failed : {"no#", "#", ""}) EXPECT_FALSE(readStatisticsReply(failed, 63)) << failed;
}

}  // namespace
}  // namespace kirra

/*
 * Checks the self-play tools from end to end: the JSON line written for each deal of a game, the
 * position solver that reads JSON from a stream, and the summary statistics. playRecorded plays
 * one seeded game and collects each deal's record through the playGame callback, so the records
 * can be checked field by field or compared between runs. One test instead runs the built
 * self-play program through the shell and compares its records file, byte for byte, with a stored
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "selfplay/game_runner.h"
#include "selfplay/solve.h"
#include "selfplay/statistics.h"

namespace kirra::selfplay {
namespace {

using Json = nlohmann::json;

std::vector<std::string> playRecorded(std::uint64_t seed, PlayerKind seat1, PlayerKind seat2) {
    std::vector<std::string> lines;
    std::vector<MoveCost> costs;
    Random dealing(seed);
    DealtDecks decks({}, dealing);
    // The dealer and the two seats draw from separate generators seeded with seed, seed + 1 and
    // seed + 2, so one seed fixes the whole game. The move costs are collected into costs and then
    // dropped.
    playGame(1, 1, Rules{}, decks, {{{{seat1, seed + 1}, {seat2, seed + 2}}}}, costs,
             [&](const DealRecord& r) { lines.push_back(toJsonLine(r)); });
    return lines;
}

TEST(SelfPlayRecords, EveryDealIsWholeAndConsistent) {
    const auto lines = playRecorded(5, PlayerKind::Computer, PlayerKind::Random);
    ASSERT_FALSE(lines.empty());
    // Every deal record carries exactly these keys; only the deal that ends the game adds a result
    // key, which is appended below.
    const std::vector<std::string> fields{"game",   "deal",     "rules",    "firstHand", "deck",
                                          "auction", "declarer", "contract", "discards",  "tricks",
                                          "dealPoints", "remaining", "bolts", "gameOver"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Json deal = Json::parse(lines[i]);
        std::vector<std::string> keys;
        for (auto it = deal.begin(); it != deal.end(); ++it) keys.push_back(it.key());
        std::vector<std::string> expected = fields;
        if (deal["gameOver"].get<bool>()) expected.push_back("result");
        // Both lists are sorted, so the comparison ignores the order in which the object yields
        // its keys.
        std::sort(keys.begin(), keys.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
        // Deals are numbered from 1, in the order in which the callback received them.
        EXPECT_EQ(deal["deal"].get<int>(), static_cast<int>(i) + 1);
        // A set built from the deck that has 24 members means 24 distinct cards, so no card is
        // dealt twice.
        EXPECT_EQ(std::set<std::string>(deal["deck"].begin(), deal["deck"].end()).size(), 24u);

        // Each auction entry is a pair of seat and bid. The first hand opens at 100 and a bid of 0
        // (a pass) closes the auction, so the contract is at least the last bid made before that
        // pass.
        const Json& auction = deal["auction"];
        ASSERT_GE(auction.size(), 2u);
        EXPECT_EQ(auction.back()[1].get<int>(), 0);  // a pass ends it
        EXPECT_EQ(auction.front()[0].get<int>(), deal["firstHand"].get<int>());
        EXPECT_EQ(auction.front()[1].get<int>(), 100);
        EXPECT_GE(deal["contract"].get<int>(), auction[auction.size() - 2][1].get<int>());

        const Json& tricks = deal["tricks"];
        // A deal has ten tricks. From the second trick on, the card at index 0 must belong to the
        // previous trick's winner.
        ASSERT_EQ(tricks.size(), 10u);
        int marriages = 0;
        for (std::size_t t = 1; t < tricks.size(); ++t)
            EXPECT_EQ(tricks[t]["cards"][0][0], tricks[t - 1]["winner"]);  // the winner leads next
        for (const Json& t : tricks) marriages += t["marriage"].get<int>();
        // The card points of a deal total 120, plus the marriage points declared in its tricks,
        // split between the two sides.
        EXPECT_EQ(deal["dealPoints"][0].get<int>() + deal["dealPoints"][1].get<int>(), 120 + marriages);
    }
    // The last record must end the game, so playGame kept dealing until it reached a result.
    EXPECT_TRUE(Json::parse(lines.back())["gameOver"].get<bool>());
}

// The fixture was written by the computer as it played before its search was made faster: the
// same seed must still give the same cards, byte for byte.
TEST(SelfPlayRecords, ComputerPlaysAsTheFixtureRecorded) {
    const std::filesystem::path written =
        std::filesystem::path(testing::TempDir()) / "computer_against_computer.jsonl";
    // The records go to the test's temporary folder and the program's own output is discarded. A
    // non-zero exit from the shell fails the test before anything is read.
    const std::string command = std::string(KIRRA_SELFPLAY) +
                                " --games 2 --seed 11 --seat2 computer --records " + written.string() +
                                " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto read = [](const std::filesystem::path& path) {
        // Binary mode keeps every byte, line endings included, for the exact comparison.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string expected = read(KIRRA_FIXTURES "/computer_against_computer_seed11.jsonl");
    // A missing fixture reads as an empty string, and two empty files would compare equal; this
    // check stops that case from passing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(read(written), expected);
    std::filesystem::remove(written);
}

// Two runs from one seed must yield identical record lines, with an oracle seat as well.
TEST(SelfPlayRecords, SameSeedSameRecords) {
    EXPECT_EQ(playRecorded(9, PlayerKind::Computer, PlayerKind::Oracle),
              playRecorded(9, PlayerKind::Computer, PlayerKind::Oracle));
}

TEST(Solve, AnswersPositionsAndReportsDamagedLines) {
    // There are three input lines: a valid position, a line that is not JSON, and a position in
    // which the mover holds the same card twice.
    std::istringstream in(
        R"({"mover":["Тч","Кч","##","##","##","##","##","##","##","##"],)"
        R"("other":["9ч","1п","##","##","##","##","##","##","##","##"],"table":"","moverRole":1,)"
        R"("moverPoints":100,"otherPoints":0,"contract":120,"trump":"#","earlyA":false,"earlyB":false})"
        "\n"
        "not json\n"
        R"({"mover":["Тч","Тч","##","##","##","##","##","##","##","##"],)"
        R"("other":["9ч","1п","##","##","##","##","##","##","##","##"],"table":"","moverRole":1,)"
        R"("moverPoints":0,"otherPoints":0,"contract":120,"trump":"#","earlyA":false,"earlyB":false})"
        "\n");
    std::ostringstream out, errors;
    // The two bad lines don't stop the stream: the third line is still read and reported after the
    // second. For this input, solvePositions returns 2.
    EXPECT_EQ(solvePositions(in, out, errors), 2);
    // Only the first output line is parsed. It answers the valid position with ten values (as many
    // as the mover's slots), a chosen slot counted from 1, and a positive count of searched nodes.
    const Json result = Json::parse(out.str().substr(0, out.str().find('\n')));
    EXPECT_EQ(result["values"].size(), 10u);
    EXPECT_GE(result["slot"].get<int>(), 1);
    EXPECT_GT(result["nodes"].get<int>(), 0);
    // Each bad line is named in the errors by its input line number, counted from 1.
    EXPECT_NE(errors.str().find("line 2"), std::string::npos);
    EXPECT_NE(errors.str().find("line 3"), std::string::npos);
}

TEST(Solve, RefusesNumbersThatAreNoCountOfADeal) {
    // The card fields are valid. Each case below changes only the numbers: too large, overflowing,
    // fractional, negative, at the int limit, or a string. Each must be refused with a non-empty
    // reason.
    const std::string cards = R"({"mover":["Тч","Кч","##","##","##","##","##","##","##","##"],)"
                              R"("other":["9ч","1п","##","##","##","##","##","##","##","##"],"table":"",)"
                              R"("trump":"#","earlyA":false,"earlyB":false,"otherPoints":0,)";
    for (const std::string numbers : {R"("moverRole":1,"moverPoints":1e24,"contract":120})",
                                      R"("moverRole":2111111111111111111111111,"moverPoints":0,"contract":120})",
                                      R"("moverRole":1,"moverPoints":2.5,"contract":120})",
                                      R"("moverRole":1,"moverPoints":-5,"contract":120})",
                                      R"("moverRole":1,"moverPoints":0,"contract":2147483647})",
                                      R"("moverRole":1,"moverPoints":0,"contract":"120"})"}) {
        std::string error;
        EXPECT_FALSE(parsePosition(cards + numbers, error)) << numbers;
        EXPECT_FALSE(error.empty()) << numbers;
    }
}

TEST(Statistics, MeanIntervalAndPercentiles) {
    // For 1, 2, 3, 4 the mean is 2.5 and the sample standard deviation is sqrt(5/3) ≈ 1.2909944.
    // The 95% half-width is 1.96 · s / sqrt(4).
    const MeanWithInterval m = meanWithInterval({1, 2, 3, 4});
    EXPECT_DOUBLE_EQ(m.mean, 2.5);
    EXPECT_NEAR(m.halfWidth, 1.96 * 1.2909944 / 2, 1e-6);
    // The input is given unsorted: the 50th percentile of 1..5 is the middle value, 3, and the
    // 100th is the largest, 5. An empty list yields 0.
    EXPECT_DOUBLE_EQ(percentile({5, 1, 4, 2, 3}, 50), 3);
    EXPECT_DOUBLE_EQ(percentile({5, 1, 4, 2, 3}, 100), 5);
    EXPECT_DOUBLE_EQ(percentile({}, 99), 0);
}

}  // namespace
}  // namespace kirra::selfplay

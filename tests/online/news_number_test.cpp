/*
 * Tests newsNumber, which reads the five digits after the case-sensitive QivNews marker in a page,
 * and newsPending, which compares a page's number with the one already seen.
 */
#include "online/news_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kirra {
namespace {

// Fewer than five digits, or a sign, give 0. A sixth digit is ignored, so "000123" gives 12. Only
// the first marker counts, and a page with no exact-case marker gives nullopt.
TEST(NewsNumber, FiveDigitsAfterTheMarker) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"<p>QivNews00042</p>", 42},
        {"QivNews99999", 99999},
        {"QivNews000123", 12},
        {"Новости QivNews00007 сегодня", 7},
        {"QivNews0004x", 0},
        {"QivNews -42", 0},
        {"QivNews+0042", 0},
        {"QivNews0042", 0},
        {"QivNews", 0},
        {"QivNews00005 QivNews00009", 5},
        {"qivnews00042", std::nullopt},
        {"", std::nullopt},
        {"no news here 00042", std::nullopt},
    };
    for (const auto& [page, number] : cases) EXPECT_EQ(newsNumber(page), number) << page;
}

// The first argument is the seen number and the second the page's; only a strictly larger page
// number is pending.
TEST(NewsNumber, PendingOnlyWhileThePageNumberIsAboveTheSeenOne) {
    EXPECT_TRUE(newsPending(0, 1));
    EXPECT_TRUE(newsPending(41, 42));
    EXPECT_FALSE(newsPending(42, 42));
    EXPECT_FALSE(newsPending(43, 42));
}

}  // namespace
}  // namespace kirra

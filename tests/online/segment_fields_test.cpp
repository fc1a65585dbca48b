/*
 * Tests splitting a record segment into fields and reading integer and rating fields from them.
 * segmentFields pads the token list with an empty field at each end, so fieldAt(fields, 1) is the
 * first token.
 */
#include "online/segment_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kirra {
namespace {

using Fields = std::vector<std::string>;

TEST(SegmentFields, FieldsStartAtTokenOne) {
    EXPECT_EQ(segmentFields("1 x 500"), (Fields{"", "1", "x", "500", ""}));
    // Two adjacent separators produce an empty field between them.
    EXPECT_EQ(segmentFields("a  b"), (Fields{"", "a", "", "b", ""}));
    // An empty segment still yields three empty fields: both pads and one empty token.
    EXPECT_EQ(segmentFields(""), (Fields{"", "", ""}));
    // With the profile separator the split is on "~", so spaces stay inside fields.
    EXPECT_EQ(segmentFields("Ann~a b~c", kProfileFieldSeparator), (Fields{"", "Ann", "a b", "c", ""}));
}

TEST(SegmentFields, AMissingTokenIsNoField) {
    const auto fields = segmentFields("Ann Moscow");
    EXPECT_EQ(fieldAt(fields, 2), "Moscow");
    // Index 4 lies past the four-entry list for "Ann Moscow", so it reads as no field.
    EXPECT_EQ(fieldAt(fields, 4), std::nullopt);
}

// The whole field must be an optional minus followed by digits that fit; a plus sign, a trailing
// letter or overflow gives nullopt.
TEST(ReadInteger, WholeFieldOnly) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"42", 42}, {"-7", -7}, {"0", 0}, {"", std::nullopt}, {"4x", std::nullopt},
        {"+3", std::nullopt}, {"99999999999", std::nullopt}, {"#", std::nullopt},
    };
    for (const auto& [field, expected] : cases) EXPECT_EQ(readInteger(field), expected) << field;
}

// A point or a comma serves as the decimal separator. A second separator, letters, "nan" or a lone
// minus is refused.
TEST(ReadRating, TakesPointOrComma) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases{
        {"12,5", 12.5}, {"12.5", 12.5}, {"-3,25", -3.25}, {"7", 7.0}, {"0", 0.0},
        {"", std::nullopt}, {"1,2,3", std::nullopt}, {"abc", std::nullopt}, {"#", std::nullopt},
        {"nan", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& [field, expected] : cases) EXPECT_EQ(readRating(field), expected) << field;
}

// Tiny values such as ±0.000004 and NaN print as 0. The separator is always a point, rounding
// hides the error in 0.1 + 0.2, and 1e20 prints without an exponent.
TEST(FormatRating, PointSeparatorAndTinyValuesAsZero) {
    const std::vector<std::pair<double, std::string>> cases{
        {0.000004, "0"}, {-0.000004, "0"}, {0.0, "0"}, {0.00001, "0.00001"}, {12.5, "12.5"},
        {-2.25, "-2.25"}, {1500.0, "1500"}, {0.1 + 0.2, "0.3"}, {1e20, "100000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& [rating, expected] : cases) EXPECT_EQ(formatRating(rating), expected) << rating;
}

// Formatting and then reading returns the value within 1e-9.
TEST(FormatRating, ReadsBackAsTheSameRating) {
    for (const double rating : {1234.5678, -17.125, 0.5, 99.0}) {
        const auto back = readRating(formatRating(rating));
        ASSERT_TRUE(back.has_value()) << rating;
        EXPECT_NEAR(*back, rating, 1e-9);
    }
}

}  // namespace
}  // namespace kirra

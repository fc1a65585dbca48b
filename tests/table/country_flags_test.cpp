/*
 * Checks countryFlag against the country list: each code gets a 16 by 11 picture opaque at its
 * middle, set codes map to their own flag image, unknown codes share one placeholder, and a
 * narrower flag is centred with transparent sides.
 */
#include "table/country_flags.h"

#include <gtest/gtest.h>

#include "data/countries.h"
#include "res/resource_paths.h"

namespace kirra {
namespace {

// Pixmaps are compared as ARGB32 images so the source format of each picture cannot make equal
// pixels differ.
QImage image(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(CountryFlags, EveryCountryHasAFlagOfTheListSize) {
    for (int continent = 1; continent <= kContinentCount; ++continent) {
        for (const Country& country : continentCountries(continent)) {
            const QImage flag = image(countryFlag(country.code));
            EXPECT_EQ(flag.size(), QSize(16, 11)) << country.code;
            EXPECT_EQ(qAlpha(flag.pixel(8, 5)), 255) << country.code << " has no picture in its middle";
        }
    }
}

TEST(CountryFlags, TheFlagSetsFlagsAndOurPlaceholderForTheRest) {
    const QImage placeholder = image(countryFlag("1-000"));
    const QImage russia = image(countryFlag("1-001"));
    EXPECT_EQ(russia, QImage(flagPath("ru")).convertToFormat(QImage::Format_ARGB32));
    EXPECT_NE(russia, placeholder);
    EXPECT_NE(image(countryFlag("1-040")), placeholder) << "Serbia-Montenegro keeps its old flag";
    // Empty strings and country names rather than codes must fall back to the placeholder too.
    for (const char* code : {"3-000", "1-019", "1-023", "1-025", "9-999", "", "Russia"})
        EXPECT_EQ(image(countryFlag(code)), placeholder) << code;
}

TEST(CountryFlags, ANarrowerFlagStandsCentred) {
    const QImage switzerland = image(countryFlag("1-045"));
    EXPECT_EQ(qAlpha(switzerland.pixel(0, 5)), 0);
    EXPECT_EQ(qAlpha(switzerland.pixel(15, 5)), 0);
    EXPECT_EQ(qAlpha(switzerland.pixel(8, 5)), 255);
}

}  // namespace
}  // namespace kirra

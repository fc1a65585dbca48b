/*
 * Tests TableScene's four-row message log. addLogLine drops the line's first character whole, even
 * when it takes two bytes, and keeps the kind. A fifth line scrolls the oldest row out.
 */
#include <gtest/gtest.h>

#include "table/table_scene.h"

namespace kirra {
namespace {

TEST(MessageLog, FillsFourRowsThenScrolls) {
    TableScene scene;
    for (int n = 1; n <= 5; ++n) scene.addLogLine(n % 4 + 1, "s" + std::to_string(n));
    EXPECT_EQ(scene.log[0].text, "2");
    EXPECT_EQ(scene.log[3].text, "5");
    EXPECT_EQ(scene.log[3].kind, 2);
}

TEST(MessageLog, DropsTheMarkerCharacterWhole) {
    TableScene scene;
    scene.addLogLine(1, "sПривет");
    scene.addLogLine(2, "Ящик");  // a two-byte first character
    EXPECT_EQ(scene.log[0].text, "Привет");
    EXPECT_EQ(scene.log[1].text, "щик");
    EXPECT_EQ(scene.log[2].kind, 0);
}

}  // namespace
}  // namespace kirra

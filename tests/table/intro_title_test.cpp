/*
 * Checks three pure intro helpers. introTitleLefts gives the left x of each title letter.
 * IntroColours is a ring of ten colours that turns on ticks. IntroIcon walks the edge of a
 * rectangle clockwise, a pixel per step.
 */
#include "table/intro_title.h"

#include <gtest/gtest.h>

namespace kirra {
namespace {

// A title as UTF-16, so that accented and Cyrillic letters come through, together with the left x
// expected for each of its letters.
struct TitleCase {
    const char16_t* title;
    std::vector<int> lefts;
};

TEST(IntroTitle, LettersStandWhereTheirShapesMoveThem) {
    const TitleCase cases[] = {
        // A wide second letter: the start 5 to the left, letters 3 to 6 8 further right.
        {u"KWirra", {298, 324, 358, 384, 410, 436}},
        {u"Kirra", {316, 342, 368, 394, 420}},
        // "I" moves the start right, itself 3 right, the later letters 12 left.
        {u"KIR", {348, 377, 388}},
        {u"ÍA", {364, 375}},
        {u"A-B", {348, 377, 390}},
        {u"QA", {351, 383}},
        {u"ЖЮ", {345, 379}},
        {u"ММ", {345, 379}},
        // Shifts add up: the second wide letter moves the third letter twice.
        {u"WWA", {332, 366, 400}},
        {u"", {}},
    };
    // The empty title is expected to give an empty vector of lefts.
    for (const TitleCase& c : cases) {
        EXPECT_EQ(introTitleLefts(QString::fromUtf16(c.title)), c.lefts)
            << QString::fromUtf16(c.title).toStdString();
    }
}

// colour(letter) counts from 1. After the first rotation letter 1 takes the last colour and letter
// n takes start[n - 2]; the next rotation comes on the 21st tick, and letter 11 wraps round to
// letter 1's colour.
TEST(IntroColours, RingRotatesOnceEveryTenTicksFirstAfterTheTenth) {
    IntroColours colours;
    std::vector<QColor> start;
    for (int letter = 1; letter <= 10; ++letter) start.push_back(colours.colour(letter));
    EXPECT_EQ(start.front(), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(start[2], QColor(0xFF, 0x80, 0x40));
    EXPECT_EQ(start.back(), QColor(0x00, 0xFF, 0x00));

    for (int tick = 1; tick <= 10; ++tick) colours.tick();
    EXPECT_EQ(colours.colour(1), start[0]) << "no rotation within the first ten ticks";
    colours.tick();
    EXPECT_EQ(colours.colour(1), start[9]);
    for (int letter = 2; letter <= 10; ++letter) EXPECT_EQ(colours.colour(letter), start[letter - 2]);
    for (int tick = 12; tick <= 20; ++tick) colours.tick();
    EXPECT_EQ(colours.colour(1), start[9]);
    colours.tick();
    EXPECT_EQ(colours.colour(1), start[8]);
    EXPECT_EQ(colours.colour(11), colours.colour(1)) << "an eleventh letter starts the ring again";
}

// The edges lie at x 155 and 550 and at y 68 and 362, so the sides are 550 − 155 = 395 and 362 −
// 68 = 294 pixels long. After exactly that many steps along a side the icon stands on the next
// corner clockwise, and no step leaves the edge.
TEST(IntroIcon, CirclesClockwiseThroughTheCornersAndHome) {
    const QPoint topLeft(155, 68), topRight(550, 68), bottomRight(550, 362), bottomLeft(155, 362);
    const QPoint corners[] = {topLeft, topRight, bottomRight, bottomLeft};
    const int sides[] = {395, 294, 395, 294};
    for (int first = 0; first < 4; ++first) {
        IntroIcon icon(corners[first]);
        for (int side = 0; side < 4; ++side) {
            const int corner = (first + side) % 4;
            for (int step = 0; step < sides[corner]; ++step) {
                icon.step();
                const QPoint p = icon.position();
                ASSERT_TRUE(p.x() == 155 || p.x() == 550 || p.y() == 68 || p.y() == 362)
                    << "left the rectangle's edge at " << p.x() << "," << p.y();
            }
            EXPECT_EQ(icon.position(), corners[(corner + 1) % 4]) << "from corner " << first;
        }
    }
}

// introIconsAtCorners returns them top-left, top-right, bottom-left, bottom-right, which differs
// from the clockwise order of the corners in the test above.
TEST(IntroIcon, FourStartAtTheCornersInTheirOrder) {
    const auto icons = introIconsAtCorners();
    EXPECT_EQ(icons[0].position(), QPoint(155, 68));
    EXPECT_EQ(icons[1].position(), QPoint(550, 68));
    EXPECT_EQ(icons[2].position(), QPoint(155, 362));
    EXPECT_EQ(icons[3].position(), QPoint(550, 362));
}

}  // namespace
}  // namespace kirra

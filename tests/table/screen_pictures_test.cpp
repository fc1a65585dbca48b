/*
 * Checks that each named screen picture, loaded as an AnimatedPicture, has the expected frame
 * count and its base size in the 760 x 500 window. It also checks that every place picture from 1
 * to 10 loads as a non-null 52 x 34 picture.
 */
#include <gtest/gtest.h>

#include "table/animated_picture.h"
#include "table/pictures.h"

namespace kirra {
namespace {

struct ScreenPicture {
    const char* name;
    int frames;  // 1 for a still picture
    QSize size;  // in the 760 x 500 window
};

constexpr ScreenPicture kScreenPictures[] = {
    {"Logo", 1, {65, 65}},          {"GIntroHeart", 1, {60, 70}},   {"GIntroDiamond", 1, {60, 70}},
    {"GIntroSpade", 1, {60, 70}},   {"GIntroClub", 1, {60, 70}},    {"GEndBest", 8, {150, 120}},
    {"GEndGood", 8, {150, 120}},    {"GEndBads", 8, {150, 120}},    {"GMedal", 1, {90, 120}},
    {"GPlace01", 1, {52, 34}},      {"GPlace10", 1, {52, 34}},      {"GTopTen", 8, {240, 120}},
    {"GClubF", 8, {60, 75}},        {"GClubG", 8, {60, 75}},        {"GTopTenBoard", 1, {450, 570}},
};

TEST(ScreenPictures, EachHasItsSizeAndAllItsFrames) {
    Pictures pictures;
    for (const ScreenPicture& p : kScreenPictures) {
        const AnimatedPicture animation(pictures, QLatin1String(p.name));
        EXPECT_EQ(animation.frameCount(), p.frames) << p.name;
        EXPECT_EQ(animation.baseSize(), p.size) << p.name;
    }
    for (int place = 1; place <= 10; ++place) {
        // Pads the number to two digits with zeros, so place 1 asks for "GPlace01".
        const QString name = QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0'));
        EXPECT_FALSE(pictures.picture(name, QSize(52, 34)).isNull()) << place;
    }
}

}  // namespace
}  // namespace kirra

/*
 * Tests how CardLooks checks the chosen faces, backs and background against the installed resource
 * packs. A design whose pack is missing, damaged or unable to fill it falls back to a built-in
 * one. One notice naming the pack is raised, and the settings change so the fallback is saved.
 * PackInstallation supplies the settings, notices, pictures and folders each test uses.
 */
#include "table/card_looks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/pack_files.h"
#include "data/settings_file.h"
#include "table/pictures.h"
#include "pack_installation.h"

namespace kirra {
namespace {

using test::kBuiltPacks;
using Installation = test::PackInstallation;

TEST(CardLooks, AFaceDesignWithoutItsPackFallsBackOnceAndIsSaved) {
    Installation in;
    in.settings.cardDesign = 35;
    EXPECT_FALSE(in.looks.loadFaces());
    EXPECT_EQ(in.notices, QStringList{"Can`t find the file QivCards06B.rcc"});
    EXPECT_EQ(in.settings.cardDesign, 0);
    // After loadFaces has already fallen back, validate finds nothing more to report, so the
    // notice count stays at one.
    in.looks.validate();
    EXPECT_EQ(in.notices.size(), 1);
    EXPECT_EQ(in.looks.look().face(CardCode(Rank::Nine, Suit::Hearts), false), "Ch09");

    // Writing and rereading the ini file shows that the fallback design 0 is what gets saved.
    const std::string path = (in.data + "/Kirra.ini").toStdString();
    ASSERT_TRUE(writeSettingsFile(path, in.settings));
    EXPECT_EQ(readSettingsFile(path).cardDesign, 0);
}

TEST(CardLooks, ThePackInTheParentFolderIsFound) {
    Installation in;
    // The pack is placed in in.root, not in in.data, and must still be found.
    in.copyPack("QivCards06A.rcc", in.root.path());
    in.settings.cardDesign = 3;
    EXPECT_TRUE(in.looks.loadFaces());
    EXPECT_TRUE(in.notices.isEmpty());
    const CardCode queen(Rank::Queen, Suit::Spades);
    const QImage egyptian = in.pictures.picture(in.looks.look().face(queen, false), QSize(71, 96));
    ASSERT_FALSE(egyptian.isNull());
    // The loaded queen must differ from design 0's, so a silent fallback fails here.
    EXPECT_NE(egyptian, in.pictures.picture(facePicture(0, queen, false), QSize(71, 96)));
}

// Pack A is present, yet design 1 cannot be filled from it, and the notice still names pack A as
// missing.
TEST(CardLooks, ADesignThePackCannotFillFallsBackLikeAMissingPack) {
    Installation in;
    in.copyPack("QivCards06A.rcc", in.data);
    in.settings.cardDesign = 1;
    EXPECT_FALSE(in.looks.loadFaces());
    EXPECT_EQ(in.notices, QStringList{"Can`t find the file QivCards06A.rcc"});
    EXPECT_EQ(in.settings.cardDesign, 0);
}

TEST(CardLooks, BacksWithoutTheirPack) {
    struct Case {
        int cardDesign, backDesign, windowSize;
        bool fallsBack;
        int cardDesignAfter;
    };
    // Each case lists the cardDesign, backDesign and windowSize, whether one notice is raised, and
    // the cardDesign expected after validate.
    const Case cases[] = {
        {0, 0, 3, false, 0},   // the classic backs are built in
        {29, 0, 1, false, 29}, // and so are the narrow ones of the small window
        {29, 0, 3, true, 0},   // but not the narrow large ones: the faces go back to the classic too
        {3, 5, 1, true, 3},
    };
    // Each case gets its own installation holding only pack A, so nothing carries over between
    // cases.
    for (const Case& c : cases) {
        Installation in;
        in.copyPack("QivCards06A.rcc", in.data);
        in.settings.cardDesign = c.cardDesign;
        in.settings.backDesign = c.backDesign;
        in.settings.windowSize = c.windowSize;
        in.looks.validate();
        EXPECT_EQ(in.notices.size(), c.fallsBack ? 1 : 0) << c.backDesign << " " << c.windowSize;
        // In every case backDesign ends at 0, whether or not a notice was raised.
        EXPECT_EQ(in.settings.backDesign, 0);
        EXPECT_EQ(in.settings.cardDesign, c.cardDesignAfter);
    }
}

TEST(CardLooks, BackgroundTwoInGreenNeedsNoPack) {
    Installation in;
    EXPECT_TRUE(in.looks.loadBackground());
    // The default background loads with no pack; picture 5 with variant 1 needs QivBackG03, and
    // without it falls back to picture 2, variant 0.
    in.settings.backgroundPicture = 5;
    in.settings.backgroundVariant = 1;
    EXPECT_FALSE(in.looks.loadBackground());
    EXPECT_EQ(in.notices, QStringList{"Can`t find the file QivBackG03.rcc"});
    EXPECT_EQ(in.settings.backgroundPicture, 2);
    EXPECT_EQ(in.settings.backgroundVariant, 0);
    EXPECT_EQ(in.looks.look().background(true), "FonGB");
}

TEST(CardLooks, ADamagedPackIsAMissingOne) {
    Installation in;
    QFile damaged(in.data + "/QivBackG03.rcc");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // 4096 arbitrary bytes are not a resource pack, so loading fails as for a missing file and
    // again lands on picture 2.
    damaged.write(QByteArray(4096, 'q'));
    damaged.close();
    in.settings.backgroundPicture = 1;
    EXPECT_FALSE(in.looks.loadBackground());
    EXPECT_EQ(in.notices.size(), 1);
    EXPECT_EQ(in.settings.backgroundPicture, 2);
}

// The built packs hold every picture their designs name, in the shape of the design.
TEST(CardLooks, TheBuiltPacksHoldEveryPictureTheirDesignsName) {
    Pictures pictures;
    // Each pack is loaded from the build's pack folder and added to pictures before any name is
    // looked up.
    for (const QString& pack : {kFacePackA, kBackPack, kBackgroundPack}) {
        ASSERT_TRUE(loadPack(pack, kBuiltPacks)) << pack.toStdString();
        pictures.addPack(pack);
    }
    for (int design : {3, 29, 30, 31}) {
        // Wide designs should be 71:96 and the others 61:96, checked within 0.06.
        const double shape = wideDesign(design) ? 71.0 / 96 : 61.0 / 96;
        for (Suit suit : kSuits) {
            for (Rank rank : kRanks) {
                for (bool large : {false, true}) {
                    const QString name = facePicture(design, CardCode(rank, suit), large);
                    ASSERT_TRUE(pictures.has(name)) << name.toStdString();
                    const QSizeF size = pictures.baseSize(name);
                    EXPECT_NEAR(size.width() / size.height(), shape, 0.06) << name.toStdString();
                }
            }
        }
    }
    // Backs are numbered from 1 to backCount(design), and each must exist in both sizes and both
    // widths.
    for (int design = 0; design < kBackDesignCount; ++design)
        for (int back = 1; back <= backCount(design); ++back)
            for (bool large : {false, true})
                for (bool wide : {false, true}) {
                    const QString name = backPicture(back, design, large, wide);
                    EXPECT_TRUE(pictures.has(name)) << name.toStdString();
                }
    for (int picture = 1; picture <= 10; ++picture)
        for (int variant = 0; variant <= 6; ++variant)
            EXPECT_TRUE(pictures.has(backgroundPicture(picture, variant, true))) << picture << " " << variant;
}

}  // namespace
}  // namespace kirra

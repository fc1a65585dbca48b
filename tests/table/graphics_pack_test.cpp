/*
 * Checks the optional graphics pack kGraphicsPack and the features that depend on it. These are
 * the pictures the pack must hold and their sizes, how the looks fall settings back to defaults
 * when the pack is absent, which cloth and overlay picture names a table look gives, the
 * per-window header strip and the fireworks burst on clicks. Installation gives each test a fresh
 * data folder, with or without the pack copied in, along with the settings, looks, pictures and
 * notices the tests read.
 */
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "data/design_names.h"
#include "data/pack_files.h"
#include "table/aux_header.h"
#include "table/card_looks.h"
#include "table/fireworks.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"
#include "pack_installation.h"

namespace kirra {
namespace {

using test::kBuiltPacks;
// Language suffixes of the header pictures; the pack must hold every header form in each of them.
const QString kSuffixes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};
// Overlay stems, each checked in both its Sm and Bg variants.
const QString kOverlayStems[] = {"GCard0",      "GKnockY",    "GKnockN",     "GCardAqua",
                                 "GCardBlack",  "GCardGreen", "GCardNavy",   "GCardOrang",
                                 "GCardRed",    "GCardViolet", "GCardYellow"};

// A data folder inside a fresh folder, with the graphics pack or without it.
struct Installation : test::PackInstallation {
    explicit Installation(bool graphicsPack) {
        if (graphicsPack) copyPack(kGraphicsPack, data);
    }
};

TEST(GraphicsPack, HoldsEveryPictureInItsSize) {
    Pictures pictures;
    // The size helper looks up the base size of the pack-prefixed picture.
    ASSERT_TRUE(loadPack(kGraphicsPack, kBuiltPacks));
    const auto size = [&](const QString& name) { return pictures.baseSize(packPicture(kGraphicsPack, name)); };
    EXPECT_EQ(size("BGLilu"), QSize(760, 500));
    EXPECT_TRUE(size("GTouch").isValid());
    for (const char* stem : {"Opt", "History", "EndG", "Count", "WTop", "WStat"}) {
        EXPECT_EQ(size(QString("GIcon48") + stem), QSize(48, 48)) << stem;
        for (const QString& suffix : kSuffixes)
            EXPECT_TRUE(size(QString("GForm") + stem + suffix).isValid()) << stem << suffix.toStdString();
    }
    for (const char* animation : {"GifB", "GifF", "GifG"}) {
        for (const char* frame : {"-01", "-02"})
            EXPECT_EQ(size(QString(animation) + frame), QSize(160, 200)) << animation << frame;
    }
    // The overlays have the built-in ones' sizes and a look of their own.
    for (const QString& stem : kOverlayStems) {
        for (const char* set : {"Sm", "Bg"}) {
            const QString name = stem + set;
            EXPECT_EQ(size(name), pictures.baseSize(name)) << name.toStdString();
            // Drawn at 71 by 96, a pack overlay must differ from the built-in one of the same
            // name.
            EXPECT_NE(pictures.picture(packPicture(kGraphicsPack, name), {71, 96}), pictures.picture(name, {71, 96}))
                << name.toStdString();
        }
    }
}

// Which settings ask for the pack; a design choice that cannot be shown is told once.
TEST(GraphicsDesigns, WithoutThePackFallBackOnceAndReset) {
    // Each case gives the settings that ask for the pack and the number of missing-file notices
    // expected.
    struct Case {
        int menuDesign, tableDesign;
        bool auxFull, fireworks;
        int notices;
    };
    const Case cases[] = {
        {1, 0, false, false, 1}, {0, 1, false, false, 1}, {1, 1, true, true, 1},
        {0, 0, true, false, 1},  {0, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        Installation in(false);
        in.settings.menuDesign = c.menuDesign;
        in.settings.tableDesign = c.tableDesign;
        in.settings.auxDesignFull = c.auxFull;
        // Whatever the case, this style is expected to be reset to 2.
        in.settings.auxHeaderStyle = 3;
        in.settings.fireworksButtons = in.settings.fireworksCards = c.fireworks;
        // Validating twice must not tell the user again. Fireworks alone are reset without any
        // notice.
        in.looks.validate();
        in.looks.validate();
        // Repeats the message notices times, so a count of 0 gives an empty list.
        const QStringList told(c.notices, "Can`t find the file QivCGraph1.rcc");
        EXPECT_EQ(in.notices, told) << c.menuDesign << c.tableDesign << c.auxFull << c.fireworks;
        const Settings& s = in.settings;
        EXPECT_EQ(std::tuple(s.menuDesign, s.tableDesign, s.auxDesignFull, s.auxHeaderStyle, s.fireworksButtons,
                             s.fireworksCards),
                  std::tuple(0, 0, false, 2, false, false));
        EXPECT_EQ(in.looks.look().background(false), "FonG");
    }
}

TEST(GraphicsDesigns, TheSecondTableDesignShowsThePacksClothAndOverlays) {
    Installation in(true);
    in.settings.menuDesign = in.settings.tableDesign = 1;
    in.settings.backgroundPicture = 5;  // its pack is missing, but it is not shown
    in.looks.validate();
    EXPECT_TRUE(in.notices.isEmpty());
    const TableLook look = in.looks.look();
    // With the pack and design 1, the cloth is BGLilu and overlay names take the "QivCGraph1/"
    // prefix and the Bg suffix.
    EXPECT_EQ(look.background(true), "BGLilu");
    EXPECT_TRUE(in.pictures.has(look.background(true)));
    EXPECT_EQ(look.overlay("GKnockY", true), "QivCGraph1/GKnockYBg");
    EXPECT_TRUE(in.pictures.has(look.overlay("GKnockY", true)));

    // Back on design 0, the looks give built-in names again even though the background choice has
    // changed.
    in.settings.tableDesign = 0;
    in.settings.backgroundPicture = 2;
    EXPECT_EQ(in.looks.look().background(false), "FonG");
    EXPECT_EQ(in.looks.look().overlay("GCard0", false), "GCard0Sm");
}

TEST(AuxHeader, PictureOfEachWindowAndLanguage) {
    struct Case {
        AuxWindow window;
        Language language;
        const char* picture;
    };
    const Case cases[] = {
        {AuxWindow::Options, Language::English, "GFormOptEng"},
        {AuxWindow::History, Language::Russian, "GFormHistoryRus"},
        {AuxWindow::EndOfGame, Language::Chinese, "GFormEndGChi"},
        {AuxWindow::GameInformation, Language::Czech, "GFormCountCze"},
        {AuxWindow::Options, Language::Japanese, "GFormOptEng"},
        {AuxWindow::GameInformation, Language::Korean, "GFormCountEng"},
        {AuxWindow::WorldTopTen, Language::Italian, "GFormWTopIta"},
        {AuxWindow::WorldStats, Language::Spanish, "GFormWStatSpa"},
    };
    // Japanese and Korean have no header of their own and fall back to the Eng picture.
    for (const Case& c : cases) EXPECT_EQ(auxHeaderPicture(c.window, c.language), c.picture);
    EXPECT_EQ(auxIconPicture(AuxWindow::EndOfGame), "GIcon48EndG");
    EXPECT_EQ(auxIconPicture(AuxWindow::WorldStats), "GIcon48WStat");
}

TEST(AuxHeader, OnlyTheFullDesignWithThePackPutsTheStripOnTop) {
    for (const bool full : {false, true}) {
        for (const bool pack : {false, true}) {
            Installation in(pack);
            QDialog dialog;
            dialog.setFixedSize(300, 200);
            auto* label = new QLabel("text", &dialog);
            label->move(10, 10);
            const AuxHeader* header =
                addAuxHeader(dialog, in.pictures, in.data, AuxWindow::History, Language::German, full);
            // The strip appears only with the full design and the pack, and then the dialog grows
            // by kHeight and its existing children move down by the same amount.
            const bool shown = full && pack;
            ASSERT_EQ(header != nullptr, shown) << full << pack;
            EXPECT_EQ(dialog.height(), shown ? 200 + AuxHeader::kHeight : 200);
            EXPECT_EQ(label->y(), shown ? 10 + AuxHeader::kHeight : 10);
            if (shown) {
                EXPECT_EQ(header->geometry(), QRect(0, 0, 300, AuxHeader::kHeight));
                // The German language maps to the Deu suffix.
                EXPECT_EQ(header->pictureName(), "GFormHistoryDeu");
            }
        }
    }
}

TEST(Fireworks, BurstOnlyWithTheSettingAndThePack) {
    for (const bool on : {false, true}) {
        for (const bool pack : {false, true}) {
            Installation in(pack);
            in.settings.fireworksButtons = in.settings.fireworksCards = on;
            Fireworks fireworks(in.settings, in.pictures, in.data);
            QWidget window;
            window.resize(300, 200);
            auto* button = new TQivCardsButton("Ok", &window);
            button->setGeometry(100, 100, 100, 30);
            window.show();
            button->installEventFilter(&fireworks);
            // The click at (20, 10) on a button placed at (100, 100) centres a burst of kSize at
            // (120, 110) in window coordinates.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
            const auto* burst = window.findChild<QWidget*>("fireworks");
            ASSERT_EQ(burst != nullptr, on && pack) << on << pack;
            if (burst) {
                const int half = Fireworks::kSize / 2;
                EXPECT_EQ(burst->geometry(), QRect(120 - half, 110 - half, Fireworks::kSize, Fireworks::kSize));
            }

            // A card click adds a second burst beside the first, so two remain only when both the
            // setting and the pack are there.
            fireworks.cardClicked(&window, QPoint(40, 40));
            EXPECT_EQ(window.findChildren<QWidget*>("fireworks").size(), on && pack ? 2 : 0);
        }
    }
}

}  // namespace
}  // namespace kirra

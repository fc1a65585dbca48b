/*
 * Checks Pictures, which hands out named images drawn at a requested size and reports each name's
 * base size. A table of names with their sizes in a 760 x 500 window runs as one parameterised
 * test per name, at one and at two times that size. Other tests cover alias names, unknown names
 * and empty sizes, reuse of an image for a repeated request, and the card backs and faces named by
 * backPicture and facePicture. The face tests compare against the card deck SVG rendered directly,
 * and small helpers scan pixels for any opacity, for more than one colour and for strong red.
 */
#include "table/pictures.h"

#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "data/design_names.h"
#include "res/resource_paths.h"

namespace kirra {
namespace {

// One row of the parameter table; name goes to Pictures as it stands and also names the generated
// test.
struct NamedPicture {
    const char* name;
    int width, height;  // in the 760 x 500 window
};

// Test names are built from these names, so each must be unique and made only of letters, digits
// and underscores.
constexpr NamedPicture kPictures[] = {
    {"Ob01Mo", 71, 96},       {"Ob02Tu", 71, 96},         {"Ob03We", 71, 96},
    {"Ob04Th", 71, 96},       {"Ob05Fr", 71, 96},         {"Ob06Su", 71, 96},
    {"Ob07Su", 71, 96},       {"FonG", 760, 500},         {"TabloSm", 155, 95},
    {"TabloBg", 155, 95},     {"SPBlue", 160, 20},        {"SPGreen", 160, 20},
    {"SPRed", 160, 20},       {"SPYellow", 160, 20},      {"SPFiolet", 160, 20},
    {"RamkaBBSm", 120, 150},  {"RamkaBBBg", 120, 150},    {"RamkaERSm", 130, 90},
    {"RamkaERBg", 130, 90},   {"GBarrel", 17, 24},        {"GBolt", 13, 24},
    {"Hand_Up", 20, 30},      {"Hand_Down", 20, 30},      {"HandIcon", 16, 16},
    {"GTimerR", 32, 32},      {"GTimerY", 32, 32},        {"AdvBar3", 350, 80},
    {"GCard0Sm", 71, 96},     {"GCard0Bg", 71, 96},       {"GKnockYSm", 71, 96},
    {"GKnockYBg", 71, 96},    {"GKnockNSm", 71, 96},      {"GKnockNBg", 71, 96},
    {"GCardBlackSm", 71, 96}, {"GCardBlackBg", 71, 96},   {"GCardRedSm", 71, 96},
    {"GCardRedBg", 71, 96},   {"GCardNavySm", 71, 96},    {"GCardNavyBg", 71, 96},
    {"GCardGreenSm", 71, 96}, {"GCardGreenBg", 71, 96},   {"GCardYellowSm", 71, 96},
    {"GCardYellowBg", 71, 96}, {"GCardVioletSm", 71, 96}, {"GCardVioletBg", 71, 96},
    {"GCardAquaSm", 71, 96},  {"GCardAquaBg", 71, 96},    {"GCardOrangSm", 71, 96},
    {"GCardOrangBg", 71, 96}, {"SuitCh", 48, 48},         {"SuitBu", 48, 48},
    {"SuitKr", 48, 48},       {"SuitPi", 48, 48},         {"LampR24", 24, 24},
    {"LampY24", 24, 24},      {"LampG24", 24, 24},        {"FlagUnknown", 16, 11},
    {"FaceMan16", 16, 16},    {"FaceWoman16", 16, 16},
};

// True once any pixel has alpha above zero; a fully transparent image gives false.
bool hasVisiblePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) return true;
        }
    }
    return false;
}

// A picture drawn as one flat colour lost its drawing.
bool hasDetail(const QImage& image) {
    // Compares every pixel, alpha included, with the top-left one, so a picture that differs only
    // in transparency still counts as detailed.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) return true;
        }
    }
    return false;
}

// Counts only fully opaque pixels with red above 150 and green and blue below 90, so partly
// transparent edge pixels are never taken as red.
bool hasRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 255 && c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
        }
    }
    return false;
}

// Every suit paired with every rank; the face test expects these to give 24 distinct faces.
std::vector<CardCode> allCards() {
    std::vector<CardCode> cards;
    for (Suit suit : kSuits) {
        for (Rank rank : kRanks) cards.emplace_back(rank, suit);
    }
    return cards;
}

// Each parameter gets its own Pictures, so an image cached for one name can't be served for
// another's check.
class NamedPictureTest : public testing::TestWithParam<NamedPicture> {
protected:
    Pictures pictures;
};

TEST_P(NamedPictureTest, HasItsBaseSizeAndDrawsAtOneAndTwoTimes) {
    const NamedPicture& p = GetParam();
    const QSize base(p.width, p.height);
    EXPECT_EQ(pictures.baseSize(p.name), base);
    // At both scales the image must be exactly base * scale, carry alpha, and be neither fully
    // transparent nor one flat colour.
    for (int scale : {1, 2}) {
        const QImage image = pictures.picture(p.name, base * scale);
        ASSERT_FALSE(image.isNull()) << "scale " << scale;
        EXPECT_EQ(image.size(), base * scale);
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_TRUE(hasVisiblePixel(image)) << "scale " << scale;
        EXPECT_TRUE(hasDetail(image)) << "scale " << scale;
    }
}

// The name generator labels each instance after its picture, so a failure reads as
// Pictures/NamedPictureTest.HasItsBaseSizeAndDrawsAtOneAndTwoTimes/FonG.
INSTANTIATE_TEST_SUITE_P(Pictures, NamedPictureTest, testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// Each alias must give an image equal pixel for pixel to its original. All of them are drawn at 71
// x 96 whatever their base size, since only equality within a pair matters.
TEST(PicturesTest, LargeSetAndOtherNamesGiveTheSamePicture) {
    Pictures pictures;
    const QSize size(71, 96);
    const std::pair<const char*, const char*> sameAs[] = {
        {"FonGB", "FonG"},     {"SPBlueB", "SPBlue"}, {"SPFioletB", "SPFiolet"},
        {"Ob01MoB", "Ob01Mo"}, {"Ob07SuU", "Ob07Su"}, {"Ob06Sa", "Ob06Su"},
        {"Ch09B", "Ch09"},     {"Pi5AB", "Pi5A"},
    };
    for (const auto& [name, original] : sameAs) {
        const QImage image = pictures.picture(name, size);
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image, pictures.picture(original, size)) << name;
    }
}

// Tablo, the start of TabloSm and TabloBg, must resolve to nothing. A zero width gives a null
// image even for a known name, and an unknown name's base size is an invalid QSize.
TEST(PicturesTest, UnknownNameOrEmptySizeGivesNothing) {
    Pictures pictures;
    EXPECT_TRUE(pictures.picture("NoSuchPicture", QSize(20, 20)).isNull());
    EXPECT_TRUE(pictures.picture("Tablo", QSize(20, 20)).isNull());
    EXPECT_TRUE(pictures.picture("FonG", QSize(0, 10)).isNull());
    EXPECT_FALSE(pictures.baseSize("NoSuchPicture").isValid());
}

// cacheKey is equal only for QImages sharing the same data, so equal keys show that the second
// request returned the stored image; a different size of the same name gets a different image.
TEST(PicturesTest, RepeatedRequestIsServedFromTheCache) {
    Pictures pictures;
    const QImage first = pictures.picture("TabloBg", QSize(202, 124));
    EXPECT_EQ(pictures.picture("TabloBg", QSize(202, 124)).cacheKey(), first.cacheKey());
    EXPECT_NE(pictures.picture("TabloBg", QSize(310, 190)).cacheKey(), first.cacheKey());
}

// backPicture for days 1 to 7 with the other arguments fixed. The seven images' raw bytes go into
// a set that must end with seven entries, so no two days share a back.
TEST(PicturesTest, EachDayHasItsOwnBack) {
    Pictures pictures;
    const QSize size(71, 96);
    QSet<QByteArray> seen;
    for (int day = 1; day <= 7; ++day) {
        const QImage back = pictures.picture(backPicture(day, 0, false, true), size);
        ASSERT_FALSE(back.isNull()) << day;
        seen.insert(QByteArray(reinterpret_cast<const char*>(back.constBits()), back.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), 7);
}

// At the base size and at the larger 146 x 198, every face must have an opaque centre and a
// transparent top-left corner, as a rounded card does, and all 24 must differ in bytes.
TEST(PicturesTest, EveryCardFaceDrawsAsItsOwnRoundedCard) {
    Pictures pictures;
    EXPECT_EQ(pictures.baseSize("Ch09"), QSize(71, 96));
    for (const QSize size : {QSize(71, 96), QSize(146, 198)}) {
        QSet<QByteArray> seen;
        for (CardCode card : allCards()) {
            const QImage face = pictures.picture(facePicture(0, card, false), size);
            ASSERT_EQ(face.size(), size) << card.utf8();
            EXPECT_EQ(qAlpha(face.pixel(size.width() / 2, size.height() / 2)), 255) << card.utf8();
            EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << card.utf8();
            seen.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
        }
        EXPECT_EQ(seen.size(), 24);
    }
}

// The expected image is the named element of the card deck SVG rendered into a transparent image
// of the same size, so facePicture must draw exactly that element with no frame or offset.
TEST(PicturesTest, FacesAreTheDecksCardsOfTheSameRankAndSuit) {
    Pictures pictures;
    QSvgRenderer deck(cardDeckPath());
    const QSize size(71, 96);
    const std::pair<CardCode, const char*> faces[] = {
        {{Rank::Nine, Suit::Hearts}, "9_heart"},     {{Rank::Ten, Suit::Diamonds}, "10_diamond"},
        {{Rank::Jack, Suit::Clubs}, "jack_club"},    {{Rank::Queen, Suit::Spades}, "queen_spade"},
        {{Rank::King, Suit::Hearts}, "king_heart"},  {{Rank::Ace, Suit::Spades}, "1_spade"},
    };
    for (const auto& [card, element] : faces) {
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        // Starting from transparent keeps zero alpha wherever the element draws nothing, as at a
        // face's corners.
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        deck.render(&painter, element, QRectF(QPointF(0, 0), size));
        // The painter is ended before the comparison, so all of its drawing is in the image.
        painter.end();
        EXPECT_EQ(pictures.picture(facePicture(0, card, false), size), expected) << element;
    }
}

// At 71 x 96, hearts and diamonds must show at least one strong opaque red pixel, and clubs and
// spades none.
TEST(PicturesTest, RedSuitsHaveRedPipsAndBlackSuitsNone) {
    Pictures pictures;
    for (Suit suit : kSuits) {
        const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
        for (Rank rank : {Rank::Nine, Rank::Ten, Rank::Ace}) {
            const CardCode card(rank, suit);
            EXPECT_EQ(hasRed(pictures.picture(facePicture(0, card, false), QSize(71, 96))), red) << card.utf8();
        }
    }
}

}  // namespace
}  // namespace kirra

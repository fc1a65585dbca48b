/*
 * Tests how card design settings map to picture and pack names: a face picture joins a suit
 * prefix, a rank code, a design suffix and B for the large size, designs fall into three resource
 * packs, and backs and backgrounds follow their own name schemes. chooseBackForGame picks the back
 * a game shows from the weekday, a flag, a setting and a Random source.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/design_names.h"

using namespace kirra;

namespace {

const CardCode kNineOfHearts(Rank::Nine, Suit::Hearts);
const CardCode kAceOfHearts(Rank::Ace, Suit::Hearts);

TEST(DesignNames, FacePicturesJoinSuitRankCodeAndSize) {
    struct Case {
        int design;
        CardCode card;
        bool large;
        const char* name;
    };
    // Design 0 adds no suffix; the tested suits give Ch hearts, Pi spades, Kr clubs and Bu
    // diamonds, and the ranks give 09 nine, 10 ten, 2J jack, 3Q queen, 4K king and 5A ace, with a
    // suffix that may name another design whose pictures are borrowed.
    const Case cases[] = {
        {0, kNineOfHearts, false, "Ch09"},
        {0, kNineOfHearts, true, "Ch09B"},
        {1, CardCode(Rank::Ace, Suit::Spades), true, "Pi5AMedB"},
        {25, kNineOfHearts, true, "Ch09RhiB"},   // numbers from Rhine Style
        {25, kAceOfHearts, true, "Ch5ABoyB"},    // aces its own
        {25, CardCode(Rank::King, Suit::Hearts), false, "Ch4KBoy"},
        {6, CardCode(Rank::Ten, Suit::Clubs), false, "Kr10Mod"},
        {6, kAceOfHearts, false, "Ch5ACor"},
        {7, kAceOfHearts, false, "Ch5AMod"},     // numbers and aces borrowed
        {7, CardCode(Rank::Jack, Suit::Diamonds), false, "Bu2JCro"},
        {20, CardCode(Rank::Ace, Suit::Diamonds), false, "Bu5ASea"},
        {27, kNineOfHearts, false, "Ch09Big"},
        {27, kAceOfHearts, false, "Ch5AUSR"},
        {30, CardCode(Rank::Queen, Suit::Spades), true, "Pi3QSkTB"},
    };
    for (const Case& c : cases) EXPECT_EQ(facePicture(c.design, c.card, c.large), c.name) << c.design;
    // An empty card has no picture name.
    EXPECT_TRUE(facePicture(3, CardCode::empty(), false).isEmpty());
}

TEST(DesignNames, DesignsComeFromThreePacksAndTwoShapes) {
    EXPECT_TRUE(facePack(0).isEmpty());
    // Only the ends of each range are checked: 1 and 31 in pack A, 32 and 39 in B, 40 and 47 in C;
    // design 0 needs no pack.
    for (int design : {1, 31}) EXPECT_EQ(facePack(design), "QivCards06A.rcc");
    for (int design : {32, 39}) EXPECT_EQ(facePack(design), "QivCards06B.rcc");
    for (int design : {40, 47}) EXPECT_EQ(facePack(design), "QivCards06C.rcc");
    std::set<int> wide;
    // Exactly 30 designs are wide; 27, 40 and 45 are among them, 28, 39 and 47 are not.
    for (int design = 0; design < kFaceDesignCount; ++design)
        if (wideDesign(design)) wide.insert(design);
    EXPECT_EQ(wide.size(), 30u);
    EXPECT_TRUE(wide.contains(27) && wide.contains(40) && wide.contains(45));
    EXPECT_FALSE(wide.contains(28) || wide.contains(39) || wide.contains(47));
}

TEST(DesignNames, BackPicturesByDayDesignAndShape) {
    // The first argument gives the two digits after Ob; a second argument of 1 adds Cl1 and the
    // third adds B, but with the last argument false the name ends in U and carries no B.
    EXPECT_EQ(backPicture(6, 0, false, true), "Ob06Su");
    EXPECT_EQ(backPicture(7, 0, false, true), "Ob07Su");
    EXPECT_EQ(backPicture(1, 1, true, true), "Ob01MoCl1B");
    EXPECT_EQ(backPicture(1, 0, true, false), "Ob01MoU");
    EXPECT_EQ(backPicture(10, 9, false, true), "Ob10XXFlo");
    EXPECT_TRUE(backPicture(8, 1, false, true).isEmpty());  // weekday designs have seven
    // Design 0 has no back picture.
    EXPECT_TRUE(backPicture(0, 0, false, true).isEmpty());
    // For design 0, backNeedsPack holds only with the second flag set and the third clear; design
    // 12 needs a pack even with the second clear.
    EXPECT_FALSE(backNeedsPack(0, true, true));
    EXPECT_TRUE(backNeedsPack(0, true, false));
    EXPECT_FALSE(backNeedsPack(0, false, false));
    EXPECT_TRUE(backNeedsPack(12, false, true));
}

TEST(DesignNames, TheBackOfAGameFollowsTheWeekdayUnlessAlwaysOneOrRandom) {
    // One Random object serves every call, and the 400 draws below must reach each of the values 1
    // to 10.
    Random random(7);
    constexpr int kSaturday = 6, kSunday = 7;
    // With the second argument false the tested results equal the weekday: 6, 1 with the setting
    // 3, and 7 with 12; with it true, 0 gives 7 on day 1 and 9 gives draws from 1 to 10.
    EXPECT_EQ(backPicture(chooseBackForGame(kSaturday, false, 0, random), 0, false, true), "Ob06Su");
    EXPECT_EQ(chooseBackForGame(1, false, 3, random), 1);
    EXPECT_EQ(chooseBackForGame(kSunday, false, 12, random), 7);
    EXPECT_EQ(chooseBackForGame(1, true, 0, random), 7);
    std::set<int> drawn;
    for (int game = 0; game < 400; ++game) drawn.insert(chooseBackForGame(1, true, 9, random));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(DesignNames, BackgroundPictures) {
    // Background 2 with variant 0 is built in and named FonG without digits; the others join Fon,
    // two digits and a variant code, B marks the large size, and 11 has no picture.
    EXPECT_EQ(backgroundPicture(2, 0, false), "FonG");
    EXPECT_EQ(backgroundPicture(2, 0, true), "FonGB");
    EXPECT_TRUE(builtInBackground(2, 0));
    EXPECT_FALSE(builtInBackground(2, 1));
    EXPECT_EQ(backgroundPicture(1, 0, false), "Fon01Gr");
    EXPECT_EQ(backgroundPicture(10, 6, true), "Fon10FiB");
    EXPECT_EQ(backgroundPicture(2, 4, false), "Fon02B1");
    EXPECT_TRUE(backgroundPicture(11, 0, false).isEmpty());
}

}  // namespace

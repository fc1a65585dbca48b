/*
 * Checks the MenuScreen widget. showMenuScreen draws a MenuState at a given time; club rows and
 * buttons emit their signals when clicked; menuTick drives the flame phase and the statistics
 * reads; and the music buttons and community markers appear only when asked for. The tests build a
 * state with two members, click through QTest, and read colours, texts, geometry and visibility
 * through the screen's accessors.
 */
#include <QDateTime>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "table/community_markers.h"
#include "table/menu_screen.h"
#include "table/picture_pad.h"
#include "table/pictures.h"

namespace kirra {
namespace {

// The values besides the name are fixed. The design test expects a row to end in "120" in the
// default view and in "1,50" in view mode 2.
ClubMember member(const char* name) { return {name, 1.5, 30, 120, "pw"}; }

// Only member slots 0 and 1 are filled; the rest keep their defaults and show as empty rows.
MenuState twoMembers() {
    MenuState state;
    state.members[0] = member("Ann");
    state.members[1] = member("Bob");
    return state;
}

// The date never changes; only the time varies, with milliseconds so a test can place ticks within
// one second.
QDateTime at(int hour, int minute, int second, int msec = 0) {
    return QDateTime(QDate(2024, 3, 1), QTime(hour, minute, second, msec));
}

class MenuScreenTest : public testing::Test {
protected:
    Pictures pictures;
    MenuScreen menu{pictures};
};

// The member in slot 1 sits in row 2 and reports 2, so the signal carries the row number; the
// empty row 3 emits nothing.
TEST_F(MenuScreenTest, OccupiedRowsReportTheirSlotAndEmptyRowsNothing) {
    menu.showMenuScreen(twoMembers(), at(12, 0, 30));
    std::vector<int> clicked;
    QObject::connect(&menu, &MenuScreen::clubRowClicked, [&](int slot) { clicked.push_back(slot); });
    QTest::mouseClick(menu.clubRow(2), Qt::LeftButton);
    QTest::mouseClick(menu.clubRow(3), Qt::LeftButton);
    QTest::mouseClick(menu.clubRow(1), Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<int>{2, 1}));
}

// An account row takes row 5, drawn in red and clickable as slot 5. In a net game the same row
// shows a "####" placeholder in navy.
TEST_F(MenuScreenTest, TheAccountOccupiesTheFifthRowInLocalGamesOnly) {
    MenuState state = twoMembers();
    state.accountRow = "Star                    3     250";
    menu.showMenuScreen(state, at(12, 0, 30));
    EXPECT_TRUE(menu.clubRow(5)->text().startsWith("Star"));
    EXPECT_EQ(menu.clubRow(5)->colorSB(), TQivCardsButton::Red);
    EXPECT_EQ(menu.clubRow(4)->colorSB(), TQivCardsButton::Navy);
    int clicked = 0;
    QObject::connect(&menu, &MenuScreen::clubRowClicked, [&](int slot) { clicked = slot; });
    QTest::mouseClick(menu.clubRow(5), Qt::LeftButton);
    EXPECT_EQ(clicked, 5);

    state.netGame = true;
    menu.showMenuScreen(state, at(12, 0, 30));
    EXPECT_TRUE(menu.clubRow(5)->text().startsWith("####"));
    EXPECT_EQ(menu.clubRow(5)->colorSB(), TQivCardsButton::Navy);
}

TEST_F(MenuScreenTest, EachMenuButtonHasItsSignal) {
    menu.showMenuScreen(twoMembers(), at(12, 0, 30));
    struct Case {
        TQivCardsButton* button;
        void (MenuScreen::*signal)();
    };
    const Case cases[] = {
        {menu.newPlayerButton(), &MenuScreen::newPlayerClicked}, {menu.topTenButton(), &MenuScreen::topTenClicked},
        {menu.optionsButton(), &MenuScreen::optionsClicked},     {menu.historyButton(), &MenuScreen::historyClicked},
        {menu.modeButton(), &MenuScreen::modeClicked},           {menu.exitButton(), &MenuScreen::exitClicked},
    };
    for (const Case& c : cases) {
        int count = 0;
        // Each connection is dropped after its click, so every case counts only its own signal.
        const auto connection = QObject::connect(&menu, c.signal, [&] { ++count; });
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(count, 1) << c.button->text().toStdString();
        QObject::disconnect(connection);
    }
}

TEST_F(MenuScreenTest, ClickOnTheCaption) {
    menu.showMenuScreen(twoMembers(), at(12, 0, 30));
    int clicks = 0;
    QObject::connect(&menu, &MenuScreen::captionClicked, [&] { ++clicks; });
    const Rect& caption = menu.layout().caption;
    // A click inside the caption counts; one 5 pixels left of it does not.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(caption.left + caption.width / 2, caption.top + 10));
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(caption.left - 5, caption.top + 10));
    EXPECT_EQ(clicks, 1);
}

// Design 0 in the default view mode against design 1 with view mode 2: the button colours, the
// lighting, the header text and the number shown in each row all change together.
TEST_F(MenuScreenTest, DesignsAndViewModes) {
    MenuState state = twoMembers();
    menu.showMenuScreen(state, at(12, 0, 30));
    EXPECT_EQ(menu.headerRow()->colorSB(), TQivCardsButton::Blue);
    EXPECT_EQ(menu.exitButton()->colorSB(), TQivCardsButton::Red);
    EXPECT_EQ(menu.newPlayerButton()->fontColour(), QColor(0, 255, 255));
    EXPECT_TRUE(menu.headerRow()->text().contains("Score"));
    EXPECT_TRUE(menu.clubRow(1)->text().endsWith("120"));

    state.menuDesign = 1;
    state.clubViewMode = 2;
    menu.showMenuScreen(state, at(12, 0, 30));
    EXPECT_EQ(menu.clubRow(1)->colorSB(), TQivCardsButton::CardTexture);
    EXPECT_EQ(menu.headerRow()->kLightSB(), 50);
    EXPECT_EQ(menu.headerRow()->fontColour(), QColor(128, 50, 50));
    EXPECT_EQ(menu.exitButton()->fontColour(), QColor(200, 176, 50));
    EXPECT_FALSE(menu.headerRow()->lightFont());
    EXPECT_TRUE(menu.headerRow()->text().contains("Rating"));
    EXPECT_TRUE(menu.clubRow(1)->text().endsWith("1,50"));
}

TEST_F(MenuScreenTest, FlamesCycleThroughSixPhases) {
    menu.showMenuScreen(twoMembers(), at(12, 0, 30));
    const int start = menu.flamePhase();
    // Each menuTick advances the phase by one whatever the time passed in, so kFlamePhases ticks,
    // even at the same instant, bring it back to the start.
    menu.menuTick(at(12, 0, 30, 20));
    EXPECT_EQ(menu.flamePhase(), (start + 1) % kFlamePhases);
    for (int tick = 0; tick < kFlamePhases - 1; ++tick) menu.menuTick(at(12, 0, 30, 40));
    EXPECT_EQ(menu.flamePhase(), start);
}

// The source records each figure it is asked for. Showing at 12:02:30 reads figure 3. Of the
// ticks, only 12:12:01.000 reads figure 7; 12:12:00.980, 12:12:01.020 and 12:12:02 do not. The
// next read comes at 12:13:01, so there is one read when the second is 1.
TEST_F(MenuScreenTest, StatisticsAreReadOnLayoutAndOnceAtSecondOne) {
    std::vector<int> asked;
    menu.setStatisticsSource([&](int figure) -> std::optional<StatisticsReading> {
        asked.push_back(figure);
        return StatisticsReading{4321, "Eve"};
    });
    MenuState state = twoMembers();
    state.scale = ScaleModel(1290, 850);
    menu.showMenuScreen(state, at(12, 2, 30));
    menu.menuTick(at(12, 12, 0, 980));
    menu.menuTick(at(12, 12, 1, 0));
    menu.menuTick(at(12, 12, 1, 20));
    menu.menuTick(at(12, 12, 2, 0));
    EXPECT_EQ(asked, (std::vector<int>{3, 7}));
    EXPECT_EQ(menu.statistics().value, "4321");
    menu.menuTick(at(12, 13, 1, 0));
    EXPECT_EQ(asked, (std::vector<int>{3, 7, 7}));
    EXPECT_EQ(menu.statistics().hint, "Club members: ");

    state.loggedIn = true;
    menu.showMenuScreen(state, at(12, 12, 30));
    // Once logged in, showing the screen reads kQivsFigure instead.
    EXPECT_EQ(asked.back(), kQivsFigure);
}

// No statistics source is set here, and the display falls back to figure 1 with "00" and a NO
// CONNECT hint.
TEST_F(MenuScreenTest, WithoutAServiceTheDisplayShowsZeros) {
    MenuState state = twoMembers();
    state.scale = ScaleModel(1290, 850);
    menu.showMenuScreen(state, at(12, 0, 30));
    EXPECT_EQ(menu.statistics().figure, 1);
    EXPECT_EQ(menu.statistics().value, "00");
    EXPECT_EQ(menu.statistics().hint, "Dynamic IQ for Windows (percent): NO CONNECT");
}

// The buttons stay hidden until showMusic, then take the scaled boxes X(10 + 65i), Y(430), S(61).
// A click 2 pixels in reports 2 / 1.697 ≈ 1.
TEST_F(MenuScreenTest, TheMusicButtonsShowOnlyWhenTheMusicIsThereAndGrowWithTheWindow) {
    MenuState state = twoMembers();
    state.scale = ScaleModel(1290, 850);
    menu.showMenuScreen(state, at(12, 0, 30));
    menu.show();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(menu.musicButton(i)->isVisible());
    menu.showMusic({true, false, "A  :  B"});
    const ScaleModel& s = state.scale;
    for (int i = 0; i < 3; ++i) {
        const PicturePad* button = menu.musicButton(i);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->geometry(), QRect(s.X(10 + 65 * i), s.Y(430), s.S(61), s.S(61))) << i;
    }
    std::vector<int> volumeClicks;
    QObject::connect(&menu, &MenuScreen::musicVolumeClicked, [&](int x) { volumeClicks.push_back(x); });
    PicturePad* volume = menu.musicButton(2);
    QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(volume->width() - 2, 5));
    QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_EQ(volumeClicks, (std::vector<int>{59, 1}));  // in the 61-pixel button's own units
}

// The markers stay hidden until news or chat waits. The click helper turns menu coordinates into
// the markers' own coordinates by subtracting their position. A click where chat would be does
// nothing while only news waits.
TEST_F(MenuScreenTest, TheMarkersOfNewsAndChatShowWhileTheyWaitAndAnswerClicks) {
    menu.showMenuScreen(twoMembers(), at(12, 0, 30));
    menu.show();
    CommunityMarkers& markers = menu.communityMarkers();
    EXPECT_FALSE(markers.isVisible());
    int news = 0, chat = 0;
    QObject::connect(&menu, &MenuScreen::newsClicked, [&] { ++news; });
    QObject::connect(&menu, &MenuScreen::chatClicked, [&] { ++chat; });
    const auto click = [&](const QRect& inMenu) { QTest::mouseClick(&markers, Qt::LeftButton, {}, inMenu.center() - markers.pos()); };

    menu.setCommunityMarkers(true, false);
    ASSERT_TRUE(markers.isVisible());
    EXPECT_FALSE(markers.onShelf());
    click(markers.newsRect());
    click(markers.chatRect());  // no chat waits: nothing there
    EXPECT_EQ(news, 1);
    EXPECT_EQ(chat, 0);
    menu.setCommunityMarkers(false, true);
    click(markers.chatRect());
    EXPECT_EQ(chat, 1);

    // A window large enough for the clocks puts both on the shelf.
    MenuState large = twoMembers();
    large.scale = ScaleModel(1290, 850);
    // A layout large enough to show the clocks moves the markers onto the shelf at its fixed size,
    // and turning both off hides them.
    menu.showMenuScreen(large, at(12, 0, 30));
    EXPECT_TRUE(markers.isVisible()) << "the chat still waits";
    EXPECT_TRUE(markers.onShelf());
    EXPECT_EQ(markers.size(), QSize(kMarkerShelfWidth, kMarkerShelfHeight));
    click(markers.chatRect());
    EXPECT_EQ(chat, 2);
    menu.setCommunityMarkers(false, false);
    EXPECT_FALSE(markers.isVisible());
}

}  // namespace
}  // namespace kirra

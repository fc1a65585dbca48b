/*
 * Tests the one-line chat input. Enter or the send button emits sendChat with the text and clears
 * the field, and empty lines are not sent. Input keeps at most fifteen characters that
 * Windows-1251 can encode. Typing kOpponentViewCode on the focused send button emits
 * opponentViewToggled once per focus. fitChatLine is checked with a fake width of ten per
 * character.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "table/chat_fit.h"
#include "table/chat_line.h"

using namespace kirra;

namespace {

const Texts kEnglish;

struct ChatLineTest : testing::Test {
    // The window is shown and activated first so that key clicks and focus changes reach its
    // widgets.
    ChatLineTest() {
        chat.show();
        chat.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&chat));
    }

    ChatLine chat{kEnglish};
    // The children are found by object name, so renaming them breaks every test here.
    QLineEdit* field = chat.findChild<QLineEdit*>("chatText");
    QPushButton* send = chat.findChild<QPushButton*>("chatSend");
    QSignalSpy sent{&chat, &ChatLine::sendChat};
    QSignalSpy toggled{&chat, &ChatLine::opponentViewToggled};
};

TEST_F(ChatLineTest, enterOrTheButtonSendsTheLineAndClearsIt) {
    QTest::keyClicks(field, "Hi there");
    QTest::keyClick(field, Qt::Key_Return);
    field->insert("Привет");
    send->click();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0][0].toString(), "Hi there");
    EXPECT_EQ(sent[1][0].toString(), "Привет");
    EXPECT_EQ(field->text(), "");
}

TEST_F(ChatLineTest, anEmptyLineIsNotSent) {
    QTest::keyClick(field, Qt::Key_Return);
    send->click();
    EXPECT_EQ(sent.size(), 0);
}

TEST_F(ChatLineTest, takesFifteenCharactersThatWindows1251Carries) {
    QTest::keyClicks(field, "Good game, well played");
    EXPECT_EQ(field->text(), "Good game, well");
    field->clear();
    // 李 has no Windows-1251 code and is dropped, while € is kept.
    for (const char* piece : {"a", "李", "€"}) field->insert(piece);
    EXPECT_EQ(field->text(), "a€");
}

TEST_F(ChatLineTest, theCodeTypedOnTheSendButtonTogglesTheOpponentView) {
    send->setFocus();
    QTest::keyClicks(send, kOpponentViewCode);
    EXPECT_EQ(toggled.size(), 1);
    QTest::keyClicks(send, kOpponentViewCode);
    EXPECT_EQ(toggled.size(), 1) << "typing it again needs a new focus";

    field->setFocus();
    send->setFocus();
    QTest::keyClicks(send, kOpponentViewCode);
    EXPECT_EQ(toggled.size(), 2);
    EXPECT_EQ(sent.size(), 0);
}

TEST_F(ChatLineTest, theCodeCountsOnlyFromTheButtonsFocus) {
    send->setFocus();
    // A stray key before the code spoils it for this focus, and the same code typed into the field
    // does nothing.
    QTest::keyClicks(send, "1");
    QTest::keyClicks(send, kOpponentViewCode);
    QTest::keyClicks(field, kOpponentViewCode);
    EXPECT_EQ(toggled.size(), 0);
    field->setFocus();
    send->setFocus();
    QTest::keyClicks(send, kOpponentViewCode);
    EXPECT_EQ(toggled.size(), 1);
}

TEST(FitChatLine, cutsAtMostTwelveCharactersAndAddsDots) {
    // Every character is 10 wide, so a maxWidth of n·10 holds n characters.
    const auto width = [](const QString& text) { return 10 * static_cast<int>(text.size()); };
    // The last two rows show the cap. 26 letters at width 100 lose only twelve, leaving fourteen
    // plus dots even though that is 170 wide, and "abc" at width 10 loses all three.
    const struct {
        QString line;
        int maxWidth;
        QString expected;
    } rows[] = {
        {"Hello", 50, "Hello"},
        {"Hello", 60, "Hello"},
        {"HelloWorld", 80, "Hello..."},
        {"HelloWorld", 90, "HelloW..."},
        {"abcdefghijklmnopqrstuvwxyz", 100, "abcdefghijklmn..."},
        {"abc", 10, "..."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(fitChatLine(row.line, row.maxWidth, width), row.expected) << row.line.toStdString();
    }
}

}  // namespace

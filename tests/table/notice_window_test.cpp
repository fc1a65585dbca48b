/*
 * Checks that NoticeWindow shows one label for its text and another for a link that opens
 * externally, titles itself with the Attention word, and takes its width from its widest line
 * measured in 20-pixel Comic Sans MS plus 50, while a short line gives a width of 400.
 */
#include "table/notice_window.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace kirra {
namespace {

TEST(NoticeWindow, ShowsItsLinesAndIsAsWideAsTheWidestPlus50) {
    const Texts texts;
    const NoticeWindow narrow("Can`t find the file QivBackG03.rcc", "", "", texts);
    EXPECT_EQ(narrow.width(), 400);
    EXPECT_EQ(narrow.windowTitle(), texts(Word::Attention));
    EXPECT_EQ(narrow.findChildren<QLabel*>().size(), 1);

    const QString wide(60, 'W');
    const NoticeWindow withLink(wide, "", "https://kirra.example.net/downloads/", texts);
    const auto labels = withLink.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels[1]->openExternalLinks());
    QFont font("Comic Sans MS");
    font.setPixelSize(20);
    EXPECT_EQ(withLink.width(), QFontMetrics(font).horizontalAdvance(wide) + 50);
}

}  // namespace
}  // namespace kirra

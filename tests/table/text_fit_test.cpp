/*
 * Checks that every text the table draws fits its room in every language at a small and a large
 * window size: round titles, speech bubbles and action-button captions. Each helper builds Drawn
 * records holding the font the table's own fitting functions pick for that text, plus the width
 * that text has. The test then demands that the font draws every character and that the measured
 * advance stays within the room. Font substitutes are installed once for the suite before any text
 * is measured.
 */
#include "table/text_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <vector>

#include "table/button_text.h"
#include "table/fonts.h"
#include "table/scale_model.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/text_face.h"
#include "table/texts.h"

using namespace kirra;

namespace {

// One text the table draws, the font it ends up in and the width it has.
struct Drawn {
    QString text;
    QFont font;
    int room;
};

// Bids from 100 to 300 in steps of 5, used both for bid bubbles and for PlayOn captions.
std::vector<int> bids() {
    std::vector<int> all;
    for (int bid = 100; bid <= 300; bid += 5) all.push_back(bid);
    return all;
}

std::vector<Drawn> roundTitles(const Texts& texts, const ScaleModel& scale) {
    std::vector<Drawn> drawn;
    // Deals 1, 9, 10 and 99 cover one- and two-digit round numbers.
    for (const int deal : {1, 9, 10, 99}) {
        const QString title = texts(Word::Round) + " " + QString::number(deal);
        drawn.push_back({title, roundTitleFont(TableFonts(), scale, title), roundTitleRoom(scale)});
    }
    return drawn;
}

std::vector<Drawn> bubbles(const Texts& texts, const ScaleModel& scale) {
    using Text = fx::Bubble::Text;
    // The bubbles cover the name, a pass, each bid and a marriage in each of the four suits. All
    // of them are rendered under three speaker names, one of them Cyrillic.
    std::vector<fx::Bubble> said{{1, Text::Name}, {1, Text::Pass}};
    for (const int bid : bids()) said.push_back({1, Text::Bid, bid});
    for (const Suit suit : {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades})
        said.push_back({1, Text::Marriage, 0, suit});
    std::vector<Drawn> drawn;
    for (const char* name : {"PC", "Игрок", "Player"}) {
        for (const fx::Bubble& b : said) {
            const QString text = QString::fromStdString(texts.bubble(b, name));
            drawn.push_back({text, bubbleFont(TableFonts(), scale, text), bubbleRoom(scale)});
        }
    }
    return drawn;
}

std::vector<Drawn> buttonCaptions(const Texts& texts, const ScaleModel& scale) {
    std::vector<ButtonState> shown;
    // Casts every integer from 0 up to ExitToMenu into a Caption, so each caption up to that one
    // is shown once without a bid.
    for (int c = 0; c <= static_cast<int>(Caption::ExitToMenu); ++c) shown.push_back({static_cast<Caption>(c)});
    for (const int bid : bids()) shown.push_back({Caption::PlayOn, bid});
    const TableGeometry geometry(scale, true);
    std::vector<Drawn> drawn;
    // Each caption is fitted to both the action and the pass button, since their text areas come
    // from separate rectangles.
    for (const Rect& r : {geometry.action(), geometry.pass()}) {
        const int room = buttonTextArea(QSize(r.width, r.height), 0, false).width();
        for (const ButtonState& b : shown) {
            const QString text = texts.caption(b);
            drawn.push_back({text, buttonTextFont(actionButtonFont(QApplication::font(), scale), text, room), room});
        }
    }
    return drawn;
}

class TableTextsFit : public testing::TestWithParam<QSize> {
protected:
    static void SetUpTestSuite() { installFontSubstitutes(); }
};

TEST_P(TableTextsFit, inOneFaceAndWithinTheirPlaceInEveryLanguage) {
    const ScaleModel scale(GetParam().width(), GetParam().height());
    for (std::size_t l = 0; l < languageCount; ++l) {
        const Texts texts(static_cast<Language>(l));
        std::vector<Drawn> all = roundTitles(texts, scale);
        for (const auto& part : {bubbles(texts, scale), buttonCaptions(texts, scale)})
            all.insert(all.end(), part.begin(), part.end());
        for (const Drawn& d : all) {
            SCOPED_TRACE(d.text.toStdString() + " in " + d.font.family().toStdString());
            EXPECT_TRUE(drawsWholeText(d.font, d.text));
            EXPECT_LE(QFontMetrics(d.font).horizontalAdvance(d.text), d.room);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TableTextsFit, testing::Values(QSize(760, 500), QSize(1290, 850)));

}  // namespace

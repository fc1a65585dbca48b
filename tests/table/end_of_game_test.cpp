/*
 * Checks how the end-of-game screen reacts to the player's place. It covers two things: the
 * mapping endOfGameOutcome makes from a place and an account flag to an animation, a sound, a
 * medal picture and text rows, and the EndOfGameWindow built on it, whose labels must read in the
 * right order and fit the layout. The first test walks places around the band edges 1, 2, 10 and
 * 11. The window tests read the labels back through findChildren.
 */
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "table/end_of_game_outcome.h"
#include "table/end_of_game_window.h"
#include "table/pictures.h"

namespace kirra {
namespace {

using Row = EndOfGameOutcome::Row;

// Heading colours the rows below expect: purple on the first-place heading, maroon on the heading
// for places 2 to 10.
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);

// Each row is a word, a size and an optional colour, and only the heading row carries a colour.
const std::vector<Row> kBestRows = {{Word::Congratulations, 32, kPurple},
                                    {Word::YourResultTheBest, 28, std::nullopt}};
const std::vector<Row> kGoodRows = {{Word::Congratulations, 32, kMaroon},
                                    {Word::GoodResult, 22, std::nullopt},
                                    {Word::YouHaveHittedInTopTenPlayers, 22, std::nullopt}};
// For a miss only the words are compared, so the sizes and colours of these rows are not pinned
// down.
const std::vector<Word> kMissWords = {Word::OurRegrets, Word::YourResultKeepsToWishBest,
                                      Word::YouHaveNotHittedInTenBestPlayers};

struct OutcomeCase {
    int place;
    bool accountGame;
    const char* animation;
    const char* sound;
    const char* placePicture;
};

// Place 0 and place 11 both give the miss outcome, so 0 is handled like a place outside the top
// ten, while 2 and 10 mark the ends of the good band.
TEST(EndOfGameOutcome, PlaceChoosesAnimationSoundWordsAndMedal) {
    const OutcomeCase cases[] = {
        {0, false, "GEndBads", "WFiBads", ""},      {0, true, "GEndBads", "WFiBads", ""},
        {1, false, "GEndBest", "WFiBest", "GPlace01"}, {1, true, "GEndBest", "WFiBest", "GPlace01"},
        {2, false, "GEndGood", "WFiGood", "GPlace02"}, {2, true, "GEndGood", "WFiGood", "GPlace02"},
        {10, false, "GEndGood", "WFiGood", "GPlace10"}, {10, true, "GEndGood", "WFiGood", "GPlace10"},
        {11, false, "GEndBads", "WFiBads", ""},     {11, true, "GEndBads", "WFiBads", ""},
    };
    for (const OutcomeCase& c : cases) {
        // All cases share one test body, so the trace names the place and account flag of a
        // failing case.
        SCOPED_TRACE(testing::Message() << "place " << c.place << (c.accountGame ? ", account" : ""));
        const EndOfGameOutcome outcome = endOfGameOutcome(c.place, c.accountGame);
        EXPECT_EQ(outcome.animation, QLatin1String(c.animation));
        EXPECT_EQ(outcome.sound, QLatin1String(c.sound));
        EXPECT_EQ(outcome.placePicture, QLatin1String(c.placePicture));
        // The result row is expected exactly when the game is an account game, whatever the place.
        EXPECT_EQ(outcome.resultRow, c.accountGame);
        if (c.place == 1) EXPECT_EQ(outcome.rows, kBestRows);
        else if (c.place == 2 || c.place == 10) EXPECT_EQ(outcome.rows, kGoodRows);
        else {
            std::vector<Word> words;
            for (const Row& row : outcome.rows) words.push_back(row.word);
            EXPECT_EQ(words, kMissWords);
        }
    }
}

// The window tests compare labels in the order this returns, and the layout test expects that
// order to run from top to bottom.
QList<QLabel*> rowsOf(const EndOfGameWindow& window) {
    return window.findChildren<QLabel*>();
}

TEST(EndOfGameWindow, AccountGameShowsResultAndPlaceAndPlaysTheMissSound) {
    Pictures pictures;
    // Place 15 in an account game with a result of 1234 gives the three miss rows plus the result
    // row "Result: 1234 ; Place: 15".
    const EndOfGameWindow window(pictures, Texts(Language::English), 15, true, 1234, false);
    EXPECT_EQ(window.soundName(), QStringLiteral("WFiBads"));
    QStringList texts;
    for (QLabel* label : rowsOf(window)) texts << label->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("We're sorry..."),
                                  QStringLiteral("Your result leaves a lot to be desired"),
                                  QStringLiteral("You did not make the top ten..."),
                                  QStringLiteral("Result: 1234 ; Place: 15")}));
}

TEST(EndOfGameWindow, EveryRowFitsBetweenItsMarginsAboveTheButtonInEveryLanguage) {
    Pictures pictures;
    // Places 0, 1 and 5 cover the miss, best and good outcomes in every language. The last flag
    // alternates with the language's parity, so both of its values are laid out.
    for (int language = 0; language < static_cast<int>(languageCount); ++language) {
        for (int place : {0, 1, 5}) {
            const EndOfGameWindow window(pictures, Texts(static_cast<Language>(language)), place,
                                         true, -250, language % 2 == 1);
            SCOPED_TRACE(testing::Message() << "language " << language << ", place " << place);
            const QPushButton* ok = window.findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            // The OK button must lie wholly inside the window.
            EXPECT_TRUE(window.rect().contains(ok->geometry()));
            int previousBottom = 0;
            for (QLabel* label : rowsOf(window)) {
                const QRect r = label->geometry();
                // Every label stays within x 50 to 400, and heightForWidth at its own width must
                // fit its height, so wrapped text is never cut off.
                EXPECT_GE(r.left(), 50);
                EXPECT_LE(r.right(), 400);
                EXPECT_GE(r.height(), label->heightForWidth(r.width())) << label->text().toStdString();
                // Each label starts strictly below the one before, so rows never overlap. Starting
                // at 0 makes the first label begin below the top edge.
                EXPECT_GT(r.top(), previousBottom);
                EXPECT_LT(r.bottom(), ok->geometry().top());
                previousBottom = r.bottom();
            }
        }
    }
}

}  // namespace
}  // namespace kirra

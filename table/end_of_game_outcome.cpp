/*
 * Chooses what the end window shows from the place: 1 is the best outcome, 2 to 10 a good one,
 * anything else (0, above 10, negative) a miss without a medal.
 */
#include "end_of_game_outcome.h"

namespace kirra {

namespace {

constexpr int kHeadingHeight = 32;
constexpr int kBestHeight = 28;
constexpr int kRowHeight = 22;

const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);

}  // namespace

EndOfGameOutcome endOfGameOutcome(int place, bool accountGame) {
    EndOfGameOutcome outcome;
    // The result row depends only on accountGame, whatever the place.
    outcome.resultRow = accountGame;
    if (place == 1) {
        outcome.animation = QStringLiteral("GEndBest");
        outcome.sound = QStringLiteral("WFiBest");
        outcome.rows = {{Word::Congratulations, kHeadingHeight, kPurple},
                        {Word::YourResultTheBest, kBestHeight, std::nullopt}};
    } else if (place >= 2 && place <= 10) {
        outcome.animation = QStringLiteral("GEndGood");
        outcome.sound = QStringLiteral("WFiGood");
        outcome.rows = {{Word::Congratulations, kHeadingHeight, kMaroon},
                        {Word::GoodResult, kRowHeight, std::nullopt},
                        {Word::YouHaveHittedInTopTenPlayers, kRowHeight, std::nullopt}};
    } else {
        outcome.animation = QStringLiteral("GEndBads");
        outcome.sound = QStringLiteral("WFiBads");
        outcome.rows = {{Word::OurRegrets, kHeadingHeight, kNavy},
                        {Word::YourResultKeepsToWishBest, kRowHeight, std::nullopt},
                        {Word::YouHaveNotHittedInTenBestPlayers, kRowHeight, std::nullopt}};
        // A miss returns early with placePicture empty, which the window reads as no medal.
        return outcome;
    }
    // The place is padded to two digits: place 7 gives GPlace07, place 10 GPlace10.
    outcome.placePicture = QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0'));
    return outcome;
}

}  // namespace kirra

#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

#include "data/words.h"

namespace kirra {

// What the end-of-game window shows for a finished cycle.
struct EndOfGameOutcome {
    struct Row {
        Word word;
        int height;                    // pixels
        std::optional<QColor> colour;  // the design's text colour when none
        friend bool operator==(const Row&, const Row&) = default;
    };

    QString animation;      // "GEndBest", "GEndGood" or "GEndBads"
    QString sound;          // "WFiBest", "WFiGood" or "WFiBads"
    std::vector<Row> rows;  // top to bottom
    bool resultRow = false; // "Result: " score " ; " "Place: " place follows the rows
    QString placePicture;   // "GPlace01".."GPlace10" on the medal; empty without a medal
};

// place 0 means no place in the top ten; account games count places above 10 as a miss too.
EndOfGameOutcome endOfGameOutcome(int place, bool accountGame);

}  // namespace kirra

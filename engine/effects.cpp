/*
 * Maps the sound and bubble-colour enumerations to their names and letters by indexing tables in
 * enumerator order, so each table's order must match its enumeration's declared order.
 */
#include "effects.h"

namespace kirra {

const char* soundName(SoundId sound) {
    static constexpr const char* names[] = {
        "WTasoKo", "WDiPlay", "WDiPass", "WPrik_1", "WPrik_2", "WHodsDo", "WSays40", "WSays20",
        "WWrongs", "WOpenFo", "WPlMore", "WDing_1", "WKoGutX", "WKoBadX", "WKoloNo", "WKoGood",
        "WKoBads",
    };
    // There is no range check, so the value must be one of the declared enumerators.
    return names[static_cast<int>(sound)];
}

char bubbleColourLetter(BubbleColour colour) {
    static constexpr char letters[] = {'b', 'g', 'r', 'y', 'o'};
    return letters[static_cast<int>(colour)];
}

}  // namespace kirra

/*
 * Builds the resource names of card faces, backs and backgrounds, and picks the pack file that
 * holds a face design. A face name joins the card's resource code, a design code and an optional
 * "B" for the large set. For nines, tens and aces, the designs listed in kBorrowings use another
 * design's code. Back and background names are put together from fixed code tables, and arguments
 * outside those tables give an empty name.
 */
#include "data/design_names.h"

#include <array>

namespace kirra {

namespace {

// Indexed by design number, entry 0 being the built-in design with no code.
constexpr std::array<const char*, kFaceDesignCount> kFaceCodes{
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze",
};

// Designs whose number cards (9, 10) or aces come from another design.
struct Borrowing {
    int design;
    int numbersFrom;
    int acesFrom;
};
// Only the designs listed here borrow. For example, design 7 takes its nines, tens and aces from
// design 2, while design 25 takes its numbers from 22 and keeps its own aces.
constexpr Borrowing kBorrowings[] = {
    {6, 2, 6}, {7, 2, 2}, {10, 2, 2}, {13, 2, 2}, {19, 21, 21}, {20, 21, 21}, {25, 22, 25}, {27, 16, 27},
};

constexpr std::array<const char*, kBackDesignCount> kBackCodes{
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus",
};
// Indexed by back - 1. Designs outside 8..11 have seven backs, so only the first seven entries are
// used for them.
constexpr std::array<const char*, 10> kBackDays{
    "01Mo", "02Tu", "03We", "04Th", "05Fr", "06Su", "07Su", "08XX", "09XX", "10XX",
};
constexpr std::array<const char*, 7> kColourCodes{"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};

int codeSource(int design, Rank rank) {
    const bool number = rank == Rank::Nine || rank == Rank::Ten;
    // Any rank other than nine, ten or ace returns the design itself without searching the table.
    if (!number && rank != Rank::Ace) return design;
    for (const Borrowing& b : kBorrowings)
        if (b.design == design) return number ? b.numbersFrom : b.acesFrom;
    return design;
}

}  // namespace

QString facePack(int design) {
    if (design <= 0) return {};
    // Designs 1..31 are in pack A, 32..39 in pack B, and 40 and above in pack C.
    if (design <= 31) return kFacePackA;
    if (design <= 39) return kFacePackB;
    return kFacePackC;
}

QString faceDesignCode(int design) {
    if (design < 0 || design >= kFaceDesignCount) return {};
    return QString::fromLatin1(kFaceCodes[static_cast<std::size_t>(design)]);
}

// Every design below 28 is wide, including design 0, and so are designs 40 and 45.
bool wideDesign(int design) { return design < 28 || design == 40 || design == 45; }

QString facePicture(int design, CardCode card, bool largeSet) {
    if (card.isEmpty()) return {};
    // For a nine of design 7, codeSource gives 2, so the name ends in "Mod" rather than "Cro",
    // plus "B" for the large set.
    return QString::fromLatin1(cardResourceCode(card).c_str()) + faceDesignCode(codeSource(design, card.rank())) +
           (largeSet ? "B" : "");
}

bool randomBackDesign(int backDesign) { return backDesign >= 8 && backDesign <= 11; }

int backCount(int backDesign) { return randomBackDesign(backDesign) ? 10 : 7; }

QString backPicture(int back, int backDesign, bool largeSet, bool wideFaces) {
    // A back beyond the design's count is rejected, so back 8 of a seven-back design gives an
    // empty name.
    if (back < 1 || back > backCount(backDesign) || backDesign < 0 || backDesign >= kBackDesignCount) return {};
    const QString size = largeSet ? (wideFaces ? "B" : "U") : "";
    return "Ob" + QString::fromLatin1(kBackDays[static_cast<std::size_t>(back - 1)]) +
           QString::fromLatin1(kBackCodes[static_cast<std::size_t>(backDesign)]) + size;
}

bool backNeedsPack(int backDesign, bool largeSet, bool wideFaces) {
    // Only design 0 needs no pack, and then only with the small set or with wide large faces.
    return backDesign != 0 || (largeSet && !wideFaces);
}

int chooseBackForGame(int dayOfWeek, bool sameBack, int backDesign, Random& random) {
    // 1 + below(10) draws one of the ten backs of a random design.
    if (randomBackDesign(backDesign)) return 1 + random.below(10);
    // For every other design the back follows the weekday, or is 7 every day when sameBack is set.
    return sameBack ? 7 : dayOfWeek;
}

bool builtInBackground(int picture, int variant) { return picture == 2 && variant == 0; }

QString backgroundPicture(int picture, int variant, bool largeSet) {
    const QString size = largeSet ? "B" : "";
    // Checked before the range test, so picture 2 in variant 0 gives "FonG" rather than "Fon02Gr".
    if (builtInBackground(picture, variant)) return "FonG" + size;
    if (picture < 1 || picture > 10 || variant < 0 || variant > 6) return {};
    // Picture numbers are padded to two digits, so picture 3 in variant 1 gives "Fon03Re".
    return "Fon" + QString::number(picture).rightJustified(2, '0') +
           QString::fromLatin1(kColourCodes[static_cast<std::size_t>(variant)]) + size;
}

}  // namespace kirra

#pragma once

#include <QString>

#include "engine/card.h"
#include "engine/random.h"

namespace kirra {

// The pack files of card faces, backs and backgrounds.
inline const QString kFacePackA = QStringLiteral("QivCards06A.rcc");
inline const QString kFacePackB = QStringLiteral("QivCards06B.rcc");
inline const QString kFacePackC = QStringLiteral("QivCards06C.rcc");
inline const QString kBackPack = kFacePackB;
inline const QString kBackgroundPack = QStringLiteral("QivBackG03.rcc");
// The pack of the second menu and table designs, the full auxiliary design and the fireworks.
inline const QString kGraphicsPack = QStringLiteral("QivCGraph1.rcc");
inline const QString kGraphicsBackground = QStringLiteral("BGLilu");

inline constexpr int kFaceDesignCount = 48;
inline constexpr int kBackDesignCount = 13;

// The pack of a face design's pictures; empty for the built-in design 0.
QString facePack(int design);
// The design's own code ("Anc" for 3); empty for design 0.
QString faceDesignCode(int design);
// Wide designs draw their large cards 71 (or 146) pixels wide, the narrow ones 61 (or 126).
bool wideDesign(int design);
// "Ch09RhiB": suit, rank, the design's code (or the code it borrows numbers or aces from) and
// "B" for the large set.
QString facePicture(int design, CardCode card, bool largeSet);

// Back designs 8 to 11 draw a random back for every game.
bool randomBackDesign(int backDesign);
// How many backs a design has: one a weekday, or ten to draw from.
int backCount(int backDesign);
// "Ob06Su" (back 6, design 0, small set); large sets end in "B" for wide faces, "U" for narrow.
QString backPicture(int back, int backDesign, bool largeSet, bool wideFaces);
// The classic backs are built in but for the narrow large ones.
bool backNeedsPack(int backDesign, bool largeSet, bool wideFaces);
// The back of a new game: the weekday's (Monday 1 .. Sunday 7), 7 every day with sameBack, a
// random one of ten for designs 8 to 11.
int chooseBackForGame(int dayOfWeek, bool sameBack, int backDesign, Random& random);

// Picture 2 in green is built in.
bool builtInBackground(int picture, int variant);
// "Fon01Gr", "FonG" for the built-in one; "B" added for the large set.
QString backgroundPicture(int picture, int variant, bool largeSet);

}  // namespace kirra

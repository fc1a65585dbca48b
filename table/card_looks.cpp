/*
 * Checks the designs in the settings against the picture packs and repairs the settings when a
 * pack cannot supply them. Each loader lists the picture names its design needs and asks
 * addPackHolding to register that pack with Pictures; on failure it reports the pack through the
 * notice callback and resets the settings it governs, so later calls find nothing to load. look
 * then copies the settings into a TableLook and draws the back for a new game.
 */
#include "card_looks.h"

#include <QDate>

#include "pictures.h"
#include "texts.h"

namespace kirra {

QString TableLook::background(bool largeSet) const {
    // Table design 1 always takes the graphics pack's cloth, whatever background is chosen.
    if (tableDesign == 1) return kGraphicsBackground;
    return kirra::backgroundPicture(backgroundPicture, backgroundVariant, largeSet);
}

QString TableLook::overlay(const QString& stem, bool largeSet) const {
    // Stem "GCard0" in the large set gives "GCard0Bg"; with table design 1 that name is taken from
    // the graphics pack.
    const QString name = stem + (largeSet ? "Bg" : "Sm");
    return tableDesign == 1 ? packPicture(kGraphicsPack, name) : name;
}

CardLooks::CardLooks(Settings& settings, Pictures& pictures, QString dataFolder, Notice notice)
    : settings_(settings), pictures_(pictures), dataFolder_(std::move(dataFolder)), notice_(std::move(notice)) {}

bool CardLooks::packHolds(const QString& pack, const QStringList& names) {
    return addPackHolding(pictures_, pack, dataFolder_, names);
}

void CardLooks::tellMissing(const QString& pack) {
    if (notice_) notice_(Texts(settings_.language)(Word::CantFindTheFile) + " " + pack);
}

bool CardLooks::loadFaces() {
    const int design = settings_.cardDesign;
    // Design 0 is built in and needs no pack.
    if (design == 0) return true;
    QStringList names;
    // Every suit and rank, by its small-set name.
    for (Suit suit : kSuits)
        for (Rank rank : kRanks) names << facePicture(design, CardCode(rank, suit), false);
    if (kCardDesignRange.contains(design) && packHolds(facePack(design), names)) return true;
    // A design without a pack name is reported as face pack A.
    tellMissing(facePack(design).isEmpty() ? kFacePackA : facePack(design));
    settings_.cardDesign = 0;
    return false;
}

bool CardLooks::loadBacks() {
    const int design = settings_.backDesign;
    const bool wide = wideDesign(settings_.cardDesign);
    // Back designs that need no pack for this set and face width are done at once.
    if (!backNeedsPack(design, largeSet(), wide)) return true;
    QStringList names;
    for (int back = 1; back <= backCount(design); ++back) names << backPicture(back, design, largeSet(), wide);
    if (kBackDesignRange.contains(design) && packHolds(kBackPack, names)) return true;
    tellMissing(kBackPack);
    // The narrow classic backs are the pack's: without it only wide faces have a back.
    if (design == 0) settings_.cardDesign = 0;
    settings_.backDesign = 0;
    return false;
}

bool CardLooks::loadBackground() {
    // The graphics pack is always checked first, since its fallback can reset menuDesign and
    // tableDesign before the condition below reads them.
    const bool graphics = loadGraphics();
    // With both designs in the pack's cloth the chosen one is not shown.
    if (settings_.menuDesign == 1 && settings_.tableDesign == 1) return graphics;
    return loadChosenBackground() && graphics;
}

bool CardLooks::loadGraphics() {
    Settings& s = settings_;
    const bool design = s.menuDesign == 1 || s.tableDesign == 1 || s.auxDesignFull;
    if (!design && !s.fireworksButtons && !s.fireworksCards) return true;
    // These four pictures stand for the whole pack.
    if (packHolds(kGraphicsPack, {kGraphicsBackground, "GifB-01", "GifF-01", "GTouch"})) return true;
    // Only a design gives a notice; fireworks alone fall back silently.
    if (design) tellMissing(kGraphicsPack);
    // A default Settings supplies the fallback values of the auxiliary design.
    const Settings defaults;
    s.menuDesign = s.tableDesign = 0;
    s.auxDesignFull = defaults.auxDesignFull;
    s.auxHeaderStyle = defaults.auxHeaderStyle;
    s.fireworksButtons = s.fireworksCards = false;
    return false;
}

bool CardLooks::loadChosenBackground() {
    const int picture = settings_.backgroundPicture, variant = settings_.backgroundVariant;
    if (builtInBackground(picture, variant)) return true;
    const QString name = backgroundPicture(picture, variant, false);
    if (!name.isEmpty() && packHolds(kBackgroundPack, {name})) return true;
    tellMissing(kBackgroundPack);
    // Picture 2, variant 0 is the fallback, the same as TableLook's defaults.
    settings_.backgroundPicture = 2;
    settings_.backgroundVariant = 0;
    return false;
}

void CardLooks::validate() {
    // Faces come first because loadBacks reads cardDesign for the face width and may itself reset
    // it.
    loadFaces();
    loadBacks();
    loadBackground();
}

TableLook CardLooks::look() {
    TableLook look;
    look.cardDesign = settings_.cardDesign;
    look.backDesign = settings_.backDesign;
    look.sameBack = settings_.sameBack;
    // The back depends on today's weekday, sameBack, the back design and the random generator.
    look.back = chooseBackForGame(QDate::currentDate().dayOfWeek(), look.sameBack, look.backDesign, random_);
    look.backgroundPicture = settings_.backgroundPicture;
    look.backgroundVariant = settings_.backgroundVariant;
    look.tableDesign = settings_.tableDesign;
    return look;
}

}  // namespace kirra

#include "card_looks.h"

#include <QDate>

#include <algorithm>

#include "data/pack_files.h"
#include "pictures.h"
#include "texts.h"

namespace kirra {

CardLooks::CardLooks(Settings& settings, Pictures& pictures, QString dataFolder, Notice notice)
    : settings_(settings), pictures_(pictures), dataFolder_(std::move(dataFolder)), notice_(std::move(notice)) {}

bool CardLooks::packHolds(const QString& pack, const QStringList& names) {
    if (!loadPack(pack, dataFolder_)) return false;
    pictures_.addPack(pack);
    return std::all_of(names.begin(), names.end(), [this](const QString& name) { return pictures_.has(name); });
}

void CardLooks::tellMissing(const QString& pack) {
    if (notice_) notice_(Texts(settings_.language)(Word::CantFindTheFile) + " " + pack);
}

bool CardLooks::loadFaces() {
    const int design = settings_.cardDesign;
    if (design == 0) return true;
    QStringList names;
    for (Suit suit : kSuits)
        for (Rank rank : kRanks) names << facePicture(design, CardCode(rank, suit), false);
    if (kCardDesignRange.contains(design) && packHolds(facePack(design), names)) return true;
    tellMissing(facePack(design).isEmpty() ? kFacePackA : facePack(design));
    settings_.cardDesign = 0;
    return false;
}

bool CardLooks::loadBacks() {
    const int design = settings_.backDesign;
    const bool wide = wideDesign(settings_.cardDesign);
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
    const int picture = settings_.backgroundPicture, variant = settings_.backgroundVariant;
    if (builtInBackground(picture, variant)) return true;
    const QString name = backgroundPicture(picture, variant, false);
    if (!name.isEmpty() && packHolds(kBackgroundPack, {name})) return true;
    tellMissing(kBackgroundPack);
    settings_.backgroundPicture = 2;
    settings_.backgroundVariant = 0;
    return false;
}

void CardLooks::validate() {
    loadFaces();
    loadBacks();
    loadBackground();
}

TableLook CardLooks::look() {
    TableLook look;
    look.cardDesign = settings_.cardDesign;
    look.backDesign = settings_.backDesign;
    look.sameBack = settings_.sameBack;
    look.back = chooseBackForGame(QDate::currentDate().dayOfWeek(), look.sameBack, look.backDesign, random_);
    look.backgroundPicture = settings_.backgroundPicture;
    look.backgroundVariant = settings_.backgroundVariant;
    return look;
}

}  // namespace kirra

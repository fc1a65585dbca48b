#pragma once

#include <QString>

#include <functional>

#include "data/design_names.h"
#include "data/settings.h"

namespace kirra {

class Pictures;

// What the table shows of cards and cloth: the designs in force and the back of the game.
struct TableLook {
    int cardDesign = 0;
    int backDesign = 0;
    bool sameBack = false;
    int back = 1;  // 1..10
    int backgroundPicture = 2;
    int backgroundVariant = 0;
    int tableDesign = 0;  // 1: the second design, in the graphics pack's cloth and overlays

    bool wide() const { return wideDesign(cardDesign); }
    QString face(CardCode card, bool largeSet) const { return facePicture(cardDesign, card, largeSet); }
    QString backName(bool largeSet) const { return backPicture(back, backDesign, largeSet, wide()); }
    QString background(bool largeSet) const;
    // A card-sized overlay by its stem ("GCard0", "GKnockY", "GCardOrang"), "Sm" or "Bg" added.
    QString overlay(const QString& stem, bool largeSet) const;
};

// Loads the face, back and background designs of the settings from their packs. A pack that is
// missing, damaged or lacks a picture of the design gives one notice naming the pack and puts
// the setting back to the built-in look, so the notice does not come again.
class CardLooks {
public:
    using Notice = std::function<void(const QString& text)>;
    CardLooks(Settings& settings, Pictures& pictures, QString dataFolder, Notice notice);

    // Each returns false when it fell back.
    bool loadFaces();
    bool loadBacks();
    // The graphics pack's cloth for the second designs, else the chosen background.
    bool loadBackground();
    // The second menu or table design, the full auxiliary design and the fireworks need the
    // graphics pack: without it one notice (for a design) and all of them go back to the first.
    bool loadGraphics();
    // All three: at start, after a change of window size or of a design.
    void validate();

    // The look of the settings, with the back of a new game.
    TableLook look();

private:
    bool largeSet() const { return settings_.windowSize != 1; }
    bool packHolds(const QString& pack, const QStringList& names);
    bool loadChosenBackground();
    void tellMissing(const QString& pack);

    Settings& settings_;
    Pictures& pictures_;
    QString dataFolder_;
    Notice notice_;
    Random random_ = Random::fromEntropy();
};

}  // namespace kirra

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

namespace kirra {

// The built-in pictures under the names the table looks them up by ("FonG", "TabloBg",
// "Ob01Mo", "Ch09", ...), drawn from vector sources at the size asked for, with alpha, and
// cached. Large-set names ("FonGB", "SPBlueB", "Ch09B", "Ob01MoB") give the same pictures as
// their small-set names. Pictures of the asset packs added are found by the same names: a card
// face "<suit><rank><design code>" is an element of the pack's deck "<code>.svgz", any other
// picture the pack's "<name>.svg". A name "<pack stem>/<name>" is looked up in that pack only, so
// a pack can hold its own look of a built-in picture. Use from the GUI thread only.
class Pictures {
public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Looks in a registered pack (data/pack_files.h) too, after the built-in pictures.
    void addPack(const QString& fileName);
    bool has(const QString& name);

    // The picture for a size in logical pixels on a screen of that device pixel ratio: drawn at
    // size x ratio, so a painter draws it sharp instead of scaling a small one up. A null image for
    // an unknown name or an empty size.
    QImage picture(const QString& name, QSize size, qreal ratio = 1.0);
    // The size the picture is drawn for in the 760 x 500 window; invalid for an unknown name.
    QSize baseSize(const QString& name);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The name of a pack's own picture: "QivCGraph1/GCard0Sm".
QString packPicture(const QString& packFile, const QString& name);
// Registers the pack and adds it to the pictures; false when it is missing, damaged or lacks one
// of the names.
bool addPackHolding(Pictures& pictures, const QString& packFile, const QString& dataFolder,
                    const QStringList& names);

}  // namespace kirra

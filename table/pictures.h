#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "engine/card.h"

namespace kirra {

// The built-in pictures under the names the table looks them up by ("FonG", "TabloBg",
// "Ob01Mo", "Ch09", ...), drawn from vector sources at the size asked for, with alpha, and
// cached. Large-set names ("FonGB", "SPBlueB", "Ch09B", "Ob01MoB") give the same pictures as
// their small-set names. Use from the GUI thread only.
class Pictures {
public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // A null image for an unknown name or an empty size.
    QImage picture(const QString& name, QSize size);
    // The size the picture is drawn for in the 760 x 500 window; invalid for an unknown name.
    QSize baseSize(const QString& name);

    // A null image for the empty card. The faces have the wide shape (70 x 95 and a frame line).
    QImage cardFace(CardCode card, QSize size);
    // dayOfWeek 1 is Monday .. 7 Sunday.
    QImage cardBack(int dayOfWeek, QSize size);
    static QString backName(int dayOfWeek);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kirra

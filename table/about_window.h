#pragma once

#include <QDialog>

#include "texts.h"

namespace kirra {

// The program's name, version, licence and the credits of its artwork, one paragraph a line.
QStringList aboutLines(const Texts& texts);

// The popup menu's About.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // scale: the window's common scale, which the window grows with.
    AboutWindow(const Texts& texts, double scale, QWidget* parent = nullptr);
};

}  // namespace kirra

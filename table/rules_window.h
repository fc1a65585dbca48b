#pragma once

#include <QDialog>

#include "texts.h"

namespace kirra {

// The rules of the game in the language, or in English where there is no translation.
QString rulesText(Language language);

// The popup menu's Help: the rules of the game in a window of the program's own.
class RulesWindow : public QDialog {
    Q_OBJECT
public:
    // scale: the window's common scale, which the window grows with.
    RulesWindow(Language language, const Texts& texts, double scale, QWidget* parent = nullptr);
};

}  // namespace kirra

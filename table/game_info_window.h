#pragma once

#include <QDialog>

#include "game_count.h"
#include "texts.h"

namespace kirra {

// The running figures of the current game ("Overall score" in the game's popup).
class GameInfoWindow : public QDialog {
    Q_OBJECT
public:
    GameInfoWindow(const Texts& texts, const QString& playerName, const GameCount& count,
                   QWidget* parent = nullptr);
};

}  // namespace kirra

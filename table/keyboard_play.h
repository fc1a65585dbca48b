#pragma once

#include <QChar>
#include <QString>

#include <vector>

#include "engine/game_state.h"

namespace kirra {

// The own hand's cards the keyboard can choose now, left to right: every card while the
// declarer lays two away, the cards the rules allow while it is the own turn to play, none
// otherwise.
std::vector<int> keyboardSlots(const GameState& state);

// The focus after one press of Left (step -1) or Right (step +1): the nearest of `slots` that
// way, staying put at the end. Without a focus among them, Right takes the first and Left the last.
int movedFocus(const std::vector<int>& slots, int focus, int step);

// A button's caption with its keyboard letter underlined ("&" before it): the first letter that is
// not `taken` (case aside). A caption without such a letter (Japanese, Chinese) gets `fallback` in
// brackets, the way those languages show a button's key. `chosen` receives the letter.
QString withMnemonic(const QString& caption, QChar taken, QChar fallback, QChar* chosen = nullptr);

}  // namespace kirra

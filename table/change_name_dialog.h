#pragma once

#include "start_dialog.h"

namespace kirra {

// The popup's "Change name" during a game: a new name and password for the active member,
// checked as a new player's are.
class ChangeNameDialog : public StartDialog {
public:
    ChangeNameDialog(const Texts& texts, const QString& currentName, bool netGame, QWidget* parent = nullptr)
        : StartDialog(texts, {Word::ChangeName, Word::NewName}, currentName, std::nullopt, netGame, parent) {}
};

}  // namespace kirra

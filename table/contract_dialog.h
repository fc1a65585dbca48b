#pragma once

#include <QDialog>
#include <QLabel>

#include "engine/contract_dialog.h"
#include "texts.h"

namespace kirra {

// FormZakaz: the local declarer names the contract. It closes only through "Ok". Its bounds
// stand beside the number, since a step past one bound wraps to the other.
class ContractDialog : public QDialog {
    Q_OBJECT
public:
    // scale: the window's common scale, which the dialog grows with.
    ContractDialog(int bid, bool roundTo5, const Texts& texts, double scale, QWidget* parent = nullptr);
    int contract() const { return model_.value; }
    // Presses a step button (±1, ±5, ±10), as a click on it does.
    void step(int delta);

protected:
    void reject() override {}  // Escape and the close button do nothing

private:
    ContractDialogModel model_;
    QLabel* number_;
};

}  // namespace kirra

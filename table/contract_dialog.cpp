/*
 * Builds the contract dialog around ContractDialogModel, which holds the value and its bounds,
 * while the dialog shows them and forwards step presses. The grid puts the caption on top and the
 * large number in the middle column across two rows, with the bounds beneath it. The minus buttons
 * go on the left, the plus buttons on the right, and Ok runs across the bottom.
 */
#include "contract_dialog.h"

#include <QGridLayout>

#include "dialog_scale.h"
#include "qiv_cards_button.h"

namespace kirra {

ContractDialog::ContractDialog(int bid, bool roundTo5, const Texts& texts, double scale, QWidget* parent)
    : QDialog(parent), model_(ContractDialogModel::open(bid, roundTo5)), number_(new QLabel) {
    setWindowTitle(texts(Word::TheOrderOfGame));
    scaleFont(*this, scale);
    // Without the close button and with reject doing nothing, Ok is the only way out.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(texts(Word::OrderGame)), 0, 0, 1, 3, Qt::AlignCenter);
    QFont big = number_->font();
    big.setPixelSize(scaled(32, scale));
    big.setBold(true);
    number_->setFont(big);
    number_->setAlignment(Qt::AlignCenter);
    number_->setMinimumWidth(scaled(90, scale));
    grid->addWidget(number_, 1, 1, 2, 1);
    auto* bounds = new QLabel(QStringLiteral("%1 … %2").arg(model_.lower).arg(model_.upper));
    bounds->setObjectName("bounds");
    bounds->setAlignment(Qt::AlignCenter);
    bounds->setToolTip(texts(Word::ContractBounds).arg(model_.lower).arg(model_.upper));
    grid->addWidget(bounds, 3, 1);
    const int steps[] = {1, 5, 10};
    for (int row = 0; row < 3; ++row) {
        for (int sign : {-1, +1}) {
            const int delta = sign * steps[row];
            auto* button = new TQivCardsButton((sign < 0 ? "−" : "+") + QString::number(steps[row]));
            button->setObjectName(QStringLiteral("step%1").arg(delta));
            // Each step button's enabled state is read from the model once, here; later steps do
            // not change it.
            button->setEnabled(model_.stepEnabled(delta));
            // Steps never become the default, so Enter keeps going to Ok.
            button->setAutoDefault(false);
            connect(button, &TQivCardsButton::clicked, this, [this, delta] { step(delta); });
            grid->addWidget(button, row + 1, sign < 0 ? 0 : 2);
        }
    }
    auto* ok = new TQivCardsButton(texts(Word::Ok));
    ok->setObjectName("ok");
    ok->setDefault(true);
    connect(ok, &TQivCardsButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 4, 0, 1, 3);
    number_->setText(QString::number(model_.value));
}

void ContractDialog::step(int delta) {
    model_.apply(delta);
    // The label shows the model's value after the step, including any wrap past a bound.
    number_->setText(QString::number(model_.value));
}

}  // namespace kirra

#pragma once

#include <QMessageBox>

#include "texts.h"

namespace kirra {

// A message box with our own buttons: Ok, or Yes and No, in the texts' language; its caption is
// the parent window's. The caller shows it modally (exec) or not (open).
QMessageBox* messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const Texts& texts,
                        bool yesNo = false);

// Asks a question; true for Yes.
bool askYesNo(QWidget* parent, const QString& question, const Texts& texts);
// Tells something and waits for Ok.
void tellModally(QWidget* parent, QMessageBox::Icon icon, const QString& text, const Texts& texts);

}  // namespace kirra

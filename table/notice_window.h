#pragma once

#include <QDialog>
#include <QString>

#include "texts.h"

namespace kirra {

// "Attention": up to three lines in the decor face at height 20 (empty ones hidden); the third,
// when given, is a link opened in the browser. As wide as the widest line plus 50, at least 400.
class NoticeWindow : public QDialog {
    Q_OBJECT
public:
    NoticeWindow(const QString& line1, const QString& line2, const QString& link, const Texts& texts,
                 QWidget* parent = nullptr);
};

// Shows the notice without waiting for it, so a running game or a headless run goes on.
void showNotice(QWidget* parent, const QString& line1, const QString& line2, const QString& link,
                const Texts& texts);

}  // namespace kirra

#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>

#include "data/club_file.h"
#include "texts.h"

namespace kirra {

class Pictures;

// One line of the local top ten as the window shows it.
struct TopTenRow {
    QString number;  // "1." .. "10."
    QString name;
    QString score;
    QColor colour;   // the first three red, the others navy
};

std::array<TopTenRow, kTopTenRows> topTenRows(const std::array<TopTenEntry, kTopTenRows>& topTen);
// The fixed title of the file's kind.
QString topTenTitle(bool networkFile);

// The local top ten of games against the computer or of network games.
class TopTenWindow : public QDialog {
    Q_OBJECT
public:
    TopTenWindow(Pictures& pictures, const Texts& texts,
                 const std::array<TopTenEntry, kTopTenRows>& topTen, bool networkFile,
                 QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawBoard(QPainter& p) const;

    Pictures& pictures_;
    QString title_;
    QString topTenHeading_;
    QString scoreHeading_;
    std::array<TopTenRow, kTopTenRows> rows_;
};

}  // namespace kirra

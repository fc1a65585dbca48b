#pragma once

#include <QDialog>

#include "end_of_game_outcome.h"
#include "texts.h"

namespace kirra {

class Pictures;

// "The completion of game": the place a finished cycle took, with its animation, medal and
// words. The caller plays soundName() when it opens.
class EndOfGameWindow : public QDialog {
    Q_OBJECT
public:
    EndOfGameWindow(Pictures& pictures, const Texts& texts, int place, bool accountGame, int score,
                    bool darkDesign, QWidget* parent = nullptr);

    QString soundName() const { return outcome_.sound; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int addPictures(Pictures& pictures);
    int addRow(const QString& text, int height, const QColor& colour, int top);

    EndOfGameOutcome outcome_;
    bool darkDesign_;
};

}  // namespace kirra

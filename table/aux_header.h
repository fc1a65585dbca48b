#pragma once

#include <QString>
#include <QWidget>

#include "data/language.h"

namespace kirra {

class Pictures;

// The auxiliary windows that carry a header in the full design.
enum class AuxWindow { Options, History, EndOfGame, GameInformation, WorldTopTen, WorldStats };

// "GFormOpt" and the language's picture suffix: the window's title as lettering.
QString auxHeaderPicture(AuxWindow window, Language language);
// "GIcon48Opt" and the like.
QString auxIconPicture(AuxWindow window);

// The strip across the top of an auxiliary window in the full design: the window's icon and its
// lettered title from the graphics pack. It keeps the width of its window.
class AuxHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    AuxHeader(Pictures& pictures, AuxWindow window, Language language, QWidget* parent);
    void setLanguage(Language language);
    QString pictureName() const { return auxHeaderPicture(window_, language_); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Pictures& pictures_;
    AuxWindow window_;
    Language language_;
};

// Puts the strip on top of the window when the full design is on and the graphics pack holds its
// pictures, moving the window's content down; nullptr (and the window as it was) otherwise.
AuxHeader* addAuxHeader(QWidget& window, Pictures& pictures, const QString& dataFolder, AuxWindow kind,
                        Language language, bool fullDesign);

}  // namespace kirra

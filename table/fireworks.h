#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace kirra {

class Pictures;
struct Settings;

// A short burst of the graphics pack's spark "GTouch" where an owner-drawn button is pressed or a
// card clicked, while the settings ask for it and the pack is there. Installed as an event filter
// on the application, it sees the presses of every window.
class Fireworks : public QObject {
    Q_OBJECT
public:
    static constexpr int kSize = 64;
    static constexpr int kDurationMs = 500;

    Fireworks(const Settings& settings, Pictures& pictures, QString dataFolder, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A card of the hand was clicked at that point of the widget.
    void cardClicked(QWidget* widget, QPoint at);

private:
    void burst(QWidget* widget, QPoint at, bool wanted);

    const Settings& settings_;
    Pictures& pictures_;
    QString dataFolder_;
};

}  // namespace kirra

#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "data/settings.h"
#include "online/online_club.h"
#include "texts.h"

class QLabel;

namespace kirra {

class TQivCardsButton;

// One line of the world statistics: what it counts and its figure.
struct WorldStatRow {
    Word label;
    QString value;
};
inline constexpr std::size_t kWorldStatRows = 10;

// The figures of the statistics record: starts, unique starts, likes, the last like's nick and the
// totals of the six game counters; a nick longer than a passport's is cut with an ellipsis. Without a
// record the first figure is failedText, the others empty.
std::array<WorldStatRow, kWorldStatRows> worldStatRows(const std::optional<TQivStat>& stat, const QString& failedText);

// "World statistics": the service's counters of this program, and the player's like.
class WorldStatsWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the statistics when it opens. saveSettings is called once a like has been counted, so
    // that likeSent (and the nick the like asked for) survive the run. scale: the window's common
    // scale, which the dialog grows with.
    WorldStatsWindow(OnlineClub& club, Settings& settings, const Texts& texts, std::function<void()> saveSettings,
                     double scale = 1.0, QWidget* parent = nullptr);

    // The like: while the passport's nick is the default, a nick is asked first; cancelling stops.
    void sendLike();

private:
    std::optional<std::string> askNick();
    void showFigures();

    OnlineClub& club_;
    Settings& settings_;
    const Texts& texts_;
    std::function<void()> saveSettings_;
    double scale_;
    std::optional<TQivStat> stat_;
    std::array<QLabel*, kWorldStatRows> figures_{};
    TQivCardsButton* like_;
};

}  // namespace kirra

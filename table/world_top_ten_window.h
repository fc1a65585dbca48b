#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "data/club_file.h"
#include "data/settings.h"
#include "online/online_account.h"
#include "online/online_club.h"
#include "texts.h"
#include "world_rows.h"

class QLabel;

namespace kirra {

class Pictures;
class TQivCardsButton;
class WorldRowsView;

// The local top tens the window shows as its last two categories.
struct LocalTopTens {
    std::array<TopTenEntry, kTopTenRows> localGames;
    std::array<TopTenEntry, kTopTenRows> netGames;
};

// True, after telling the player so, while the service has paused the world top ten: then the
// window is not opened.
bool refuseWorldTopTen(QWidget* parent, bool topTenAvailable, const Texts& texts);

// The category the window opens with: the score category chosen last in this run, else Windows.
WorldCategory openingCategory(std::optional<WorldCategory> chosenBefore);

// "World Top Ten": the service's tables of the account players, of series scores on the account,
// Windows and Android with the player's own entries beside them, the tournament's, and the two
// local top tens. The full design chooses among all seven with buttons A to G, the simple one
// among the three score tables with picture buttons.
class WorldTopTenWindow : public QDialog {
    Q_OBJECT
public:
    // Opens on openingCategory(chosenBefore). The passport (settings) names the player in the
    // Windows and Android tables, the account in the account's; settings.auxDesignFull chooses the
    // design. scale: the window's common scale.
    WorldTopTenWindow(OnlineClub& club, Settings& settings, const OnlineAccount& account, const LocalTopTens& local,
                      Pictures& pictures, const Texts& texts, std::optional<WorldCategory> chosenBefore,
                      double scale = 1.0, QWidget* parent = nullptr);

    // Reads and shows a category.
    void selectCategory(WorldCategory category);
    WorldCategory category() const { return category_; }
    // The score category chosen last, for the next opening (chosenBefore).
    WorldCategory scoreCategory() const { return scoreCategory_; }

    const WorldRowsView& table() const { return *table_; }
    const WorldRowsView& ownEntries() const { return *own_; }

private:
    QLayout* categoryButtons();
    TQivCardsButton* categoryButton(WorldCategory category, const QString& text);
    void showScoreCategory();
    void showCount(std::optional<int> count);
    void editPassport();

    OnlineClub& club_;
    Settings& settings_;
    OnlineAccount account_;  // as it was when the window opened: nothing here logs in or out
    LocalTopTens local_;
    Pictures& pictures_;
    const Texts& texts_;
    double scale_;
    WorldCategory category_;
    WorldCategory scoreCategory_;
    std::array<TQivCardsButton*, kWorldCategoryCount> buttons_{};
    QLabel* title_;
    WorldRowsView* table_;
    QLabel* count_;
    QLabel* ownHeading_;
    WorldRowsView* own_;
};

}  // namespace kirra

#pragma once

#include <QString>

#include <array>
#include <optional>

#include "data/club_file.h"
#include "online/qiv_records.h"
#include "online/records_requests.h"

namespace kirra {

// The categories of the world top ten window, numbered as its buttons A to G.
enum class WorldCategory {
    AccountRating = 1,
    AccountScore,
    WindowsScore,
    AndroidScore,
    Tournament,
    LocalGames,
    NetGames,
};
inline constexpr int kWorldCategoryCount = 7;

// The category's fixed English title.
QString worldCategoryTitle(WorldCategory category);
// The service's tables of series scores: account, Windows and Android.
bool isScoreCategory(WorldCategory category);
// The game number of a score category: 363, 63 or 163.
int categoryGame(WorldCategory category);

// One row of a world table as the windows draw it; a row without a nick stays empty.
struct WorldRow {
    QString place;       // "1."
    QString flag;        // the country code whose flag leads the row; empty for none
    QString sexPicture;  // "FaceMan16" or "FaceWoman16"; empty for none
    QString nick;
    QString where;       // the city, or "city, country"
    QString value;       // score or rating, drawn right-aligned

    bool empty() const { return nick.isEmpty(); }
    friend bool operator==(const WorldRow&, const WorldRow&) = default;
};
using WorldRows = std::array<WorldRow, 10>;

// "FaceMan16" for "M", "FaceWoman16" for anything else.
QString sexPicture(char sex);

// A score category's records (top ten or the player's own entries), or the tournament's top ten
// by score. Windows and tournament rows carry the flag and the city, Android and account rows
// "city, country" with the country field as text.
WorldRows recordRows(const TopTenRows& records, WorldCategory category);
// The account players by rating (shownRating), numbered in order.
WorldRows accountRatingRows(const std::array<TQivTop10, 10>& players);
// A local top ten: place, name and score.
WorldRows localTableRows(const std::array<TopTenEntry, kTopTenRows>& table);

}  // namespace kirra

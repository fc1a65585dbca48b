/*
 * Turns the service's record tables and the local tables into the fixed ten WorldRow entries that
 * the world view draws. It also gives each category its title and game number. Each converter
 * fills a default array of ten rows. Service slots whose nick is kNoText stay as empty rows, which
 * the view skips.
 */
#include "world_rows.h"

#include "online/service_requests.h"
#include "shown_rating.h"

namespace kirra {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

// E.g. 3 becomes "3.".
QString placeText(int place) { return QString::number(place) + '.'; }

}  // namespace

QString worldCategoryTitle(WorldCategory category) {
    switch (category) {
    case WorldCategory::AccountRating: return QStringLiteral("ACCOUNT. RATING. ALL GAMES");
    case WorldCategory::AccountScore: return QStringLiteral("ACCOUNT. SCORE. GAMES IN CYCLE");
    case WorldCategory::WindowsScore: return QStringLiteral("WINDOWS. SCORE. GAMES IN CYCLE");
    case WorldCategory::AndroidScore: return QStringLiteral("ANDROID. SCORE. GAMES IN CYCLE");
    case WorldCategory::Tournament: return QStringLiteral("WINDOWS. ONLINE TOURNAMENT");
    case WorldCategory::LocalGames: return QStringLiteral("WINDOWS. LOCAL GAMES WITH PC");
    case WorldCategory::NetGames: return QStringLiteral("WINDOWS. NET GAMES");
    }
    // Reached only by a value outside the listed categories.
    return {};
}

bool isScoreCategory(WorldCategory category) {
    return category == WorldCategory::AccountScore || category == WorldCategory::WindowsScore ||
           category == WorldCategory::AndroidScore;
}

// Only the account and Android score tables get an offset; WindowsScore and every other category
// use kGameNumber.
int categoryGame(WorldCategory category) {
    switch (category) {
    case WorldCategory::AccountScore: return kGameNumber + kAccountOffset;
    case WorldCategory::AndroidScore: return kGameNumber + kAndroidOffset;
    default: return kGameNumber;
    }
}

// Any character other than 'M', including an empty sex turned into 'M' by callers or a lowercase
// letter, gives the woman's icon.
QString sexPicture(char sex) { return sex == 'M' ? QStringLiteral("FaceMan16") : QStringLiteral("FaceWoman16"); }

WorldRows recordRows(const TopTenRows& records, WorldCategory category) {
    // Windows and tournament rows lead with the country's flag.
    const bool windows = category == WorldCategory::WindowsScore || category == WorldCategory::Tournament;
    WorldRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TQivRecord& record = records[i];
        // A kNoText nick marks an unused slot; its row stays default and therefore empty.
        if (record.nick == kNoText) continue;
        WorldRow& row = rows[i];
        // The place comes from the record itself, not from the row's index.
        row.place = placeText(record.place);
        if (windows) row.flag = text(record.country);
        // r07 carries the sex letter as a one-character string, as seriesRecord writes it; an
        // empty field falls back to the man's icon.
        row.sexPicture = sexPicture(record.r07.empty() ? 'M' : record.r07.front());
        row.nick = text(record.nick);
        // Rows with a flag already show the country, so only the city is written; other rows get
        // "city, country".
        row.where = windows ? text(record.city) : text(record.city) + QStringLiteral(", ") + text(record.country);
        row.value = QString::number(record.score);
    }
    return rows;
}

WorldRows accountRatingRows(const std::array<TQivTop10, 10>& players) {
    WorldRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TQivTop10& player = players[i];
        if (player.nick == kNoText) continue;
        // Here the place is the position in the array, so index 0 becomes "1.".
        rows[i] = {placeText(static_cast<int>(i) + 1), text(player.country), sexPicture(player.sex),
                   text(player.nick), text(player.city), shownRating(player.rating)};
    }
    return rows;
}

WorldRows localTableRows(const std::array<TopTenEntry, kTopTenRows>& table) {
    WorldRows rows;
    // No slot is skipped here; an entry with an empty name still gives an empty row, because
    // emptiness is judged by the nick. Flag and icon stay empty, so the view uses its plain
    // layout.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = {placeText(static_cast<int>(i) + 1), {}, {}, text(table[i].name), {}, QString::number(table[i].score)};
    return rows;
}

}  // namespace kirra

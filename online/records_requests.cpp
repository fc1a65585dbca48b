/*
 * Builds the records service's request fields and reads its replies into top-ten rows or single
 * numbers. The reply readers split the reply at "$" markers, and the segment-field setters fill
 * each row from its blank-separated tokens.
 */
#include "online/records_requests.h"

#include "online/reply_readers.h"
#include "online/segment_fields.h"

namespace kirra {

std::vector<BodyField> categoryCountFields(int game) { return {{"rgid", std::to_string(game)}}; }

std::optional<int> readCategoryCountReply(std::string_view reply) { return lastNumber(reply); }

std::vector<BodyField> topTenFields(int game) { return {{"gid", std::to_string(game)}}; }

std::vector<BodyField> ownEntryFields(int game, const std::string& nick, const std::string& city) {
    return {{"gid", std::to_string(game)}, {"nick", nick}, {"city", city}};
}

std::optional<TopTenRows> readTopTenReply(std::string_view reply, int game) {
    // A "no" status before the first "$" means the service refused; the same letters inside the
    // data after "$" do not count.
    if (hasMarker(reply, "no")) return std::nullopt;
    TopTenRows rows;
    // Every row carries the requested game, even when the reply has fewer than ten records.
    for (auto& row : rows) row.gid = game;
    const auto records = recordSegments(reply, rows.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto fields = segmentFields(records[i]);
        auto& row = rows[i];
        // Indexes are segmentFields tokens, where token 0 is always empty; a missing or unreadable
        // token leaves the row's default in place.
        takeInteger(fields, 1, row.place);
        takeInteger(fields, 3, row.score);
        takeText(fields, 4, row.nick);
        takeText(fields, 5, row.country);
        takeText(fields, 6, row.city);
        takeText(fields, 7, row.r07);
        takeText(fields, 8, row.r08);
        takeText(fields, 9, row.r09);
        takeText(fields, 10, row.r10);
    }
    return rows;
}

std::vector<BodyField> writeRecordFields(int game, const TQivRecord& record) {
    return {
        {"gid", std::to_string(game)},
        {"nick", record.nick},
        {"city", record.city},
        {"country", record.country},
        {"score", std::to_string(record.score)},
        {"R7", record.r07},
        {"R8", kProgramVersionText},
        {"R9", record.r09},
        {"R10", record.r10 + "*"},
    };
}

std::optional<int> readWriteRecordReply(std::string_view reply) {
    if (hasMarker(reply, "no")) return std::nullopt;
    return lastNumber(reply);
}

}  // namespace kirra

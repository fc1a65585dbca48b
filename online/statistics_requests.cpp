/*
 * Builds the field lists of the statistics service's requests and reads its reply into a TQivStat.
 * Only the read takes a game number from the caller. The start, like and counter requests always
 * carry this program's own number through ownGame.
 */
#include "online/statistics_requests.h"

#include "online/reply_readers.h"
#include "online/segment_fields.h"
#include "online/service_requests.h"

namespace kirra {

namespace {

BodyField ownGame() { return {"gid", std::to_string(kGameNumber)}; }

}  // namespace

std::vector<BodyField> statisticsReadFields(int game) { return {{"gid", std::to_string(game)}}; }

std::optional<TQivStat> readStatisticsReply(std::string_view reply, int game) {
    if (hasMarker(reply, "no")) return std::nullopt;
    // A limit of 1 is enough because only the first record is read.
    const auto records = recordSegments(reply, 1);
    if (records.empty()) return std::nullopt;
    const auto fields = segmentFields(records.front());
    TQivStat stat;
    stat.gid = game;
    // Fields are taken by position, and index 0 is never read. The statX elements fill the
    // positions from 5 on, one each, and statY and statZ come from positions 17 and 18.
    takeInteger(fields, 1, stat.stat1);
    takeInteger(fields, 2, stat.stat2);
    takeInteger(fields, 3, stat.stat3);
    takeText(fields, 4, stat.stat4);
    for (std::size_t i = 0; i < stat.statX.size(); ++i) takeInteger(fields, 5 + i, stat.statX[i]);
    takeInteger(fields, 17, stat.statY);
    takeText(fields, 18, stat.statZ);
    return stat;
}

std::vector<BodyField> statisticsStartFields(int stat1, int stat2) {
    return {ownGame(), {"stat1", std::to_string(stat1)}, {"stat2", std::to_string(stat2)}};
}

std::vector<BodyField> likeFields(const std::string& nick) { return {ownGame(), {"stat3", "1"}, {"stat4", nick}}; }

std::vector<BodyField> gameStatisticsFields(const std::array<int, kGameCounterCount>& counters) {
    std::vector<BodyField> fields{ownGame()};
    for (std::size_t i = 0; i < counters.size(); ++i)
        fields.push_back({"R" + std::to_string(i + 1), std::to_string(counters[i])});
    return fields;
}

}  // namespace kirra

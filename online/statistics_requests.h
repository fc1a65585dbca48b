#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/qiv_records.h"
#include "online/request_body.h"

namespace kirra {

// The statistics service's requests. The counters always go to this program's own game number.

std::vector<BodyField> statisticsReadFields(int game);
// The one record of the reply; fields it lacks keep their defaults, gid is the game asked for.
// nullopt on "no" or a reply without "$".
std::optional<TQivStat> readStatisticsReply(std::string_view reply, int game);

// stat1 is added to the starts, stat2 to the unique starts.
std::vector<BodyField> statisticsStartFields(int stat1, int stat2);
// One like from the nick.
std::vector<BodyField> likeFields(const std::string& nick);
// R1..R12, added into the totals.
std::vector<BodyField> gameStatisticsFields(const std::array<int, kGameCounterCount>& counters);
// The reader of the three above is statisticsAccepted (reply_readers.h).

}  // namespace kirra

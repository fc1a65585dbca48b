#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/qiv_records.h"
#include "online/request_body.h"

namespace kirra {

// The records service's requests: the world top tens per game number (63, 163, 363) and the
// chat board (100).

// What a world-top-ten record says about the program that wrote it.
inline constexpr char kProgramVersionText[] = "5.7f";

using TopTenRows = std::array<TQivRecord, 10>;

std::vector<BodyField> categoryCountFields(int game);
std::optional<int> readCategoryCountReply(std::string_view reply);

std::vector<BodyField> topTenFields(int game);
std::vector<BodyField> ownEntryFields(int game, const std::string& nick, const std::string& city);
// The rows of a top ten or of the own entries, best first; gid is the game asked for, rows the
// reply lacks keep their defaults (nick "#", R10 "#*"). nullopt on "no".
std::optional<TopTenRows> readTopTenReply(std::string_view reply, int game);

// gid, nick, city, country, score, R7 (the record's r07), R8 the program version, R9, R10
// followed by "*" (the service strips it).
std::vector<BodyField> writeRecordFields(int game, const TQivRecord& record);
// The place the record reached.
std::optional<int> readWriteRecordReply(std::string_view reply);

}  // namespace kirra

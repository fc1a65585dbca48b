/*
 * For each account request, builds the body fields and reads the reply text. Builders return name
 * and value pairs; readers check the "ok" and "no" markers, split segments into fields, and take
 * fields by their position starting at 1. A reply that fails to parse gives nullopt or the failure
 * value of the result enum.
 */
#include "online/account_requests.h"

#include <algorithm>

#include "online/reply_readers.h"
#include "online/segment_fields.h"
#include "online/service_requests.h"

namespace kirra {

namespace {

// Every field of the account game requests carries this prefix.
std::string prefixed(std::string_view name) {
    return std::string(kAccountFieldPrefix) + std::string(name);
}

// The data of a reply that says "ok", or nullopt.
std::optional<std::vector<std::string>> okSegment(std::string_view reply, char separator = kFieldSeparator) {
    // A "no" outweighs an "ok", so a reply containing both is refused.
    if (hasMarker(reply, "no") || !hasMarker(reply, "ok")) return std::nullopt;
    const auto segment = firstSegment(reply);
    if (!segment) return std::nullopt;
    return segmentFields(*segment, separator);
}

std::string profileText(std::string text) {
    // Each '$', '~', '&' and '=' becomes a blank, so the value keeps its length.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '$' || c == '~' || c == '&' || c == '='; }, ' ');
    return text;
}

// The profile save's names, in the order of TInfo14.
constexpr std::array<std::string_view, TInfo14::kCount> kProfileNames{
    "namei", "name2", "about", "telephone", "emailo", "website", "skype",
    "ok",    "vk",    "telegram", "facebook", "twitter", "instagramm", "youtube",
};

}  // namespace

// Sex goes out as one character, and R04 to R06 as decimal integers.
std::vector<BodyField> registerFields(const TQivUser& user) {
    return {
        {"nick", user.nick},
        {"pw", user.pw},
        {"city", user.city},
        {"country1", user.country1},
        {"country2", user.country2},
        {"sex", std::string(1, user.sex)},
        {"email", user.email},
        {"dater", user.dateR},
        {"R01", user.r01},
        {"R02", user.r02},
        {"R03", user.r03},
        {"R04", std::to_string(user.r04)},
        {"R05", std::to_string(user.r05)},
        {"R06", std::to_string(user.r06)},
    };
}

RegisterResult readRegisterReply(std::string_view reply) {
    // "is" is checked first, so a reply containing both "is" and "ok" counts as NickTaken.
    if (hasMarker(reply, "is")) return RegisterResult::NickTaken;
    if (hasMarker(reply, "ok")) return RegisterResult::Created;
    return RegisterResult::Failed;
}

std::vector<BodyField> loginFields(const std::string& nick, const std::string& pw) {
    return {{"nick", nick}, {"pw", pw}, {"label0", "0"}};
}

std::optional<TQivUser> readLoginReply(std::string_view reply, const std::string& nick, const std::string& pw) {
    const auto fields = okSegment(reply);
    if (!fields) return std::nullopt;
    TQivUser user;
    // Nick and password come from the caller, not from the reply. Field 0 is never read.
    user.nick = nick;
    user.pw = pw;
    // '#' remains when takeLetter leaves sex unchanged.
    user.sex = '#';
    takeText(*fields, 1, user.city);
    takeText(*fields, 2, user.country1);
    takeText(*fields, 3, user.country2);
    takeLetter(*fields, 4, user.sex);
    takeText(*fields, 5, user.email);
    takeText(*fields, 6, user.dateR);
    takeText(*fields, 7, user.r01);
    takeText(*fields, 8, user.r02);
    takeText(*fields, 9, user.r03);
    takeInteger(*fields, 10, user.r04);
    takeInteger(*fields, 11, user.r05);
    takeInteger(*fields, 12, user.r06);
    return user;
}

std::vector<BodyField> memberCountFields() { return {{"label1", "0"}}; }

// The count is the last number in the reply.
std::optional<int> readMemberCountReply(std::string_view reply) { return lastNumber(reply); }

std::vector<BodyField> qivsBalanceFields(const std::string& nick) {
    return {{"nick", nick}, {"labelqivread", "0"}};
}

std::optional<int> readQivsBalanceReply(std::string_view reply) {
    // Unlike okSegment, this needs no "ok": any reply without "no" is read.
    if (hasMarker(reply, "no")) return std::nullopt;
    const auto segment = firstSegment(reply);
    return segment ? readInteger(*segment) : std::nullopt;
}

std::vector<BodyField> qivsCreditFields(const std::string& nick, const std::string& pw, int amount) {
    return {{"nick", nick}, {"pw", pw}, {"labelqivsave", "0"}, {"R04", std::to_string(amount)}};
}

bool readDoneReply(std::string_view reply) { return hasMarker(reply, "ok"); }

std::vector<BodyField> qivsTransferFields(const std::string& nick, const std::string& pw, const std::string& to,
                                          int amount) {
    return {{"labelqivmove", "0"}, {"nick", nick}, {"pw", pw}, {"to", to}, {"R04", std::to_string(amount)}};
}

TransferResult readQivsTransferReply(std::string_view reply) {
    // "ok" without "no" means Moved; a reply with neither means NoConnect. With "no", the last
    // number picks the reason, so 2 gives NotEnough, and a missing or other number gives
    // NoConnect.
    if (hasMarker(reply, "ok") && !hasMarker(reply, "no")) return TransferResult::Moved;
    if (!hasMarker(reply, "no")) return TransferResult::NoConnect;
    switch (lastNumber(reply).value_or(0)) {
        case 1: return TransferResult::NoRecipient;
        case 2: return TransferResult::NotEnough;
        case 3: return TransferResult::Refused;
        default: return TransferResult::NoConnect;
    }
}

std::vector<BodyField> profileReadFields(const std::string& nick) {
    return {{"nick", nick}, {"labelinforead", "0"}};
}

std::optional<TInfo14> readProfileReply(std::string_view reply) {
    const auto fields = okSegment(reply, kProfileFieldSeparator);
    if (!fields) return std::nullopt;
    TInfo14 info;
    // Profile fields 1 to kCount fill the entries in the order of kProfileNames, split by
    // kProfileFieldSeparator.
    for (std::size_t i = 0; i < TInfo14::kCount; ++i) takeText(*fields, i + 1, info.fields[i]);
    return info;
}

std::vector<BodyField> profileSaveFields(const std::string& nick, const std::string& pw, const TInfo14& info) {
    std::vector<BodyField> fields{{"nick", nick}, {"pw", pw}, {"labelinfosave", "0"}};
    for (std::size_t i = 0; i < TInfo14::kCount; ++i)
        fields.push_back({std::string(kProfileNames[i]), profileText(info.fields[i])});
    return fields;
}

std::vector<BodyField> accountGameReadFields(const std::string& nick, const std::string& pw) {
    // The read request names only best, with "0" as its value.
    return {{"nick", nick}, {"pw", pw}, {prefixed("best"), "0"}};
}

std::optional<TQivGame> readAccountGameReply(std::string_view reply) {
    const auto fields = okSegment(reply);
    if (!fields) return std::nullopt;
    TQivGame game;
    takeInteger(*fields, 1, game.kon);
    takeInteger(*fields, 2, game.best);
    takeRating(*fields, 3, game.rating);
    takeInteger(*fields, 4, game.sessions);
    takeInteger(*fields, 5, game.konL);
    takeInteger(*fields, 6, game.score);
    takeInteger(*fields, 7, game.r1);
    takeText(*fields, 8, game.r2);
    return game;
}

// Every field of the record is written; the rating goes through formatRating.
std::vector<BodyField> accountGameWriteFields(const std::string& nick, const std::string& pw, const TQivGame& game) {
    return {
        {"nick", nick},
        {"pw", pw},
        {prefixed("kon"), std::to_string(game.kon)},
        {prefixed("best"), std::to_string(game.best)},
        {prefixed("rating"), formatRating(game.rating)},
        {prefixed("ses"), std::to_string(game.sessions)},
        {prefixed("konl"), std::to_string(game.konL)},
        {prefixed("score"), std::to_string(game.score)},
        {prefixed("R1"), std::to_string(game.r1)},
        {prefixed("R2"), game.r2},
    };
}

std::vector<BodyField> accountListFields() { return {{prefixed("kon"), "0"}}; }

// At most ten records are read, and the rows beyond those received keep their defaults. Fields 1
// and 4 are not read.
std::optional<std::array<TQivTop10, 10>> readAccountListReply(std::string_view reply) {
    if (hasMarker(reply, "no")) return std::nullopt;
    std::array<TQivTop10, 10> rows;
    const auto records = recordSegments(reply, rows.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto fields = segmentFields(records[i]);
        takeText(fields, 2, rows[i].nick);
        takeText(fields, 3, rows[i].city);
        takeText(fields, 5, rows[i].country);
        takeLetter(fields, 6, rows[i].sex);
        takeRating(fields, 7, rows[i].rating);
    }
    return rows;
}

// The place request sends only the rating.
std::vector<BodyField> accountPlaceFields(double rating) { return {{prefixed("rating"), formatRating(rating)}}; }

std::optional<int> readAccountPlaceReply(std::string_view reply) { return lastNumber(reply); }

}  // namespace kirra

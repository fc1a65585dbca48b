#include "request_decoder.h"

#include <algorithm>
#include <vector>

#include "engine/cp1251.h"
#include "online/segment_fields.h"

namespace kirra::service {

namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

// What a field's value must look like.
enum class Kind {
    Nick,
    Password,
    Word,     // a text that travels in a space-separated reply segment
    Letter,   // one character
    Tail,     // a word that arrives with one "*" behind it
    Profile,  // a text of the "~"-separated profile segment; blanks allowed
    Integer,
    Rating,
};

struct FieldRule {
    std::string name;
    Kind kind;
    bool required = true;
};

struct CallRule {
    Request call;
    Service service;
    std::vector<std::string> present;  // names that select the call
    std::vector<std::string> absent;   // names that must not be there
    std::vector<FieldRule> fields;
    int seat = 0;
    char order = 0;
};

constexpr std::size_t kNickLength = 12;
constexpr std::size_t kPasswordMin = 4;
constexpr std::size_t kPasswordMax = 12;
constexpr std::size_t kWordLength = 100;
constexpr std::size_t kProfileLength = 1000;

std::vector<FieldRule> registerFields() {
    std::vector<FieldRule> fields{{"nick", Kind::Nick},     {"pw", Kind::Password},  {"city", Kind::Word},
                                  {"country1", Kind::Word}, {"country2", Kind::Word}, {"sex", Kind::Letter},
                                  {"email", Kind::Word},    {"dater", Kind::Word}};
    for (const char* reserved : {"R01", "R02", "R03"}) fields.push_back({reserved, Kind::Word, false});
    for (const char* reserved : {"R04", "R05", "R06"}) fields.push_back({reserved, Kind::Integer, false});
    return fields;
}

std::vector<FieldRule> profileSaveFields() {
    std::vector<FieldRule> fields{{"nick", Kind::Nick}, {"pw", Kind::Password}};
    for (const auto name : kProfileFields) fields.push_back({std::string(name), Kind::Profile, false});
    return fields;
}

std::vector<FieldRule> accountGameWriteFields() {
    std::vector<FieldRule> fields{{"nick", Kind::Nick}, {"pw", Kind::Password}};
    for (const char* number : {"kon", "best", "ses", "konl", "score", "R1"})
        fields.push_back({accountField(number), Kind::Integer});
    fields.push_back({accountField("rating"), Kind::Rating});
    fields.push_back({accountField("R2"), Kind::Word, false});
    return fields;
}

std::vector<FieldRule> gameStatisticsFields() {
    std::vector<FieldRule> fields{{"gid", Kind::Integer}};
    for (int i = 1; i <= kGameCounters; ++i) fields.push_back({"R" + std::to_string(i), Kind::Integer});
    return fields;
}

const std::string kGame = std::to_string(kGameNumber);

// A seat's record as the take-seat request carries it, every name ending in the seat digit.
std::vector<FieldRule> takeSeatFields(int seat) {
    const std::string digit = std::to_string(seat);
    return {{"gid", Kind::Integer},
            {"num", Kind::Integer},
            {"can", Kind::Integer},
            {"pw", Kind::Password, false},  // only when taking the seat
            {"nick" + digit, Kind::Nick},
            {"score" + digit, Kind::Integer},
            {"kon" + digit, Kind::Integer},
            {"rating" + digit, Kind::Integer},
            {"country" + digit, Kind::Word},
            {"city" + digit, Kind::Word},
            {"sex" + digit, Kind::Letter},
            {"ip" + digit, Kind::Word}};
}

void addTournamentRules(std::vector<CallRule>& rules) {
    using enum Request;
    using enum Service;
    const std::vector<FieldRule> game{{"gid", Kind::Integer}};
    rules.push_back({Tables, Tournament, {"readtable10" + kGame}, {}, game});
    for (const int seat : {1, 2}) {
        const std::string digit = std::to_string(seat);
        rules.push_back({TakeSeat, Tournament, {"clienton" + digit}, {}, takeSeatFields(seat), seat});
        rules.push_back({ReadSeat, Tournament, {"readclient" + digit}, {},
                         {{"gid", Kind::Integer}, {"num", Kind::Integer}}, seat});
    }
    rules.push_back({ServerState, Tournament, {"serverinforead"}, {}, game});
    rules.push_back({TournamentRating, Tournament, {"readrating" + kGame}, {}, {{"nick", Kind::Nick}}});
    for (const char order : kTournamentOrders) {
        rules.push_back({TournamentTopTen, Tournament, {"top10" + std::string(1, order) + kGame}, {},
                         {{"nick", Kind::Nick, false}}, 0, order});
        rules.push_back({TournamentPlace, Tournament, {"place" + std::string(1, order) + kGame}, {},
                         {{tournamentPlaceField(order), Kind::Integer}}, 0, order});
    }
    rules.push_back({TournamentServer, Tournament, {"tourserver"}, {},
                     {{"key", Kind::Word}, {"ip", Kind::Word}, {"port", Kind::Integer}, {"greeting", Kind::Word}}});
    rules.push_back({TournamentResult, Tournament, {"tourresult"}, {},
                     {{"key", Kind::Word},
                      {"num", Kind::Integer},
                      {"nick1", Kind::Nick},
                      {"nick2", Kind::Nick},
                      {"result1", Kind::Integer}}});
    rules.push_back({TournamentSeatFree, Tournament, {"tourfree"}, {},
                     {{"key", Kind::Word}, {"num", Kind::Integer}, {"seat", Kind::Integer}}});
}

std::vector<CallRule> clubSpecs() {
    using enum Request;
    using enum Service;
    return {
        {Register, Account, {"dater"}, {}, registerFields()},
        {Login, Account, {"label0"}, {}, {{"nick", Kind::Nick}, {"pw", Kind::Password}}},
        {MemberCount, Account, {"label1"}, {}, {}},
        {QivsBalance, Account, {"labelqivread"}, {}, {{"nick", Kind::Nick}}},
        {QivsCredit, Account, {"labelqivsave"}, {},
         {{"nick", Kind::Nick}, {"pw", Kind::Password}, {"R04", Kind::Integer}}},
        {QivsTransfer, Account, {"labelqivmove"}, {},
         {{"nick", Kind::Nick}, {"pw", Kind::Password}, {"to", Kind::Nick}, {"R04", Kind::Integer}}},
        {ProfileRead, Account, {"labelinforead"}, {}, {{"nick", Kind::Nick}}},
        {ProfileSave, Account, {"labelinfosave"}, {}, profileSaveFields()},
        {AccountGameRead, Account, {accountField("best")}, {accountField("kon")},
         {{"nick", Kind::Nick}, {"pw", Kind::Password}}},
        {AccountGameWrite, Account, {accountField("kon"), "nick"}, {}, accountGameWriteFields()},
        {AccountList, Account, {accountField("kon")}, {"nick"}, {}},
        {AccountPlace, Account, {accountField("rating")}, {accountField("kon")},
         {{accountField("rating"), Kind::Rating}}},
        {CategoryCount, Records, {"rgid"}, {}, {{"rgid", Kind::Integer}}},
        {TopTen, Records, {"gid"}, {"nick", "score"}, {{"gid", Kind::Integer}}},
        {OwnEntry, Records, {"gid", "nick"}, {"score"},
         {{"gid", Kind::Integer}, {"nick", Kind::Nick}, {"city", Kind::Word}}},
        {WriteRecord, Records, {"gid", "score"}, {},
         {{"gid", Kind::Integer},
          {"nick", Kind::Nick},
          {"city", Kind::Word},
          {"country", Kind::Word},
          {"score", Kind::Integer},
          {"R7", Kind::Word, false},
          {"R8", Kind::Word, false},
          {"R9", Kind::Word, false},
          {"R10", Kind::Tail, false}}},
        {StatisticsRead, Statistics, {"gid"}, {"stat1", "stat3", "R1"}, {{"gid", Kind::Integer}}},
        {StatisticsStart, Statistics, {"stat1"}, {},
         {{"gid", Kind::Integer}, {"stat1", Kind::Integer}, {"stat2", Kind::Integer}}},
        {Like, Statistics, {"stat3"}, {}, {{"gid", Kind::Integer}, {"stat3", Kind::Integer}, {"stat4", Kind::Nick}}},
        {GameStatistics, Statistics, {"R1"}, {}, gameStatisticsFields()},
    };
}

const std::vector<CallRule>& callRules() {
    static const std::vector<CallRule> rules = [] {
        auto rules = clubSpecs();
        addTournamentRules(rules);
        return rules;
    }();
    return rules;
}

// Each request is decoded by the body style the client's request table fixes for it.
BodyStyle styleOf(const CallRule& rule) { return requestRoute(rule.call).style; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A form is all printable ASCII; anything else in it travels as an escape.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte <= 0x20 || byte >= 0x7F) return std::nullopt;
        if (text[i] == '+') {
            bytes += ' ';
        } else if (text[i] != '%') {
            bytes += text[i];
        } else {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return bytes;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead == 0xE0) length = 3, low = 0xA0;
        else if (lead == 0xED) length = 3, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
        else if (lead == 0xF0) length = 4, low = 0x90;
        else if (lead == 0xF4) length = 4, high = 0x8F;
        else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
        else return false;
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// A form's escapes stand for UTF-8 when they make valid UTF-8, else for Windows-1251 bytes.
std::optional<std::string> formText(std::string_view escaped) {
    auto bytes = percentDecoded(escaped);
    if (!bytes) return std::nullopt;
    if (isUtf8(*bytes)) return bytes;
    return cp1251ToUtf8(*bytes);
}

std::vector<std::string_view> entries(std::string_view body) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const auto amp = body.find('&', from);
        parts.push_back(body.substr(from, amp == std::string_view::npos ? std::string_view::npos : amp - from));
        if (amp == std::string_view::npos) return parts;
        from = amp + 1;
    }
}

// name=value entries to a map; a second "=" or a repeated name is damage, not a choice to make.
template <typename Decode>
std::optional<Fields> splitEntries(std::string_view body, bool skipEmpty, Decode decode) {
    Fields fields;
    if (body.empty()) return fields;
    for (const auto entry : entries(body)) {
        if (entry.empty() && skipEmpty) continue;
        const auto equals = entry.find('=');
        if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
        if (entry.find('=', equals + 1) != std::string_view::npos) return std::nullopt;
        auto name = decode(entry.substr(0, equals));
        auto value = decode(entry.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        if (!fields.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
    }
    return fields;
}

std::optional<Fields> decodeBody(std::string_view body, BodyStyle style) {
    if (style == BodyStyle::Fields)
        return splitEntries(body, false, [](std::string_view raw) { return cp1251ToUtf8(raw); });
    return splitEntries(body, true, formText);
}

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool hasAnyOf(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

bool hasControl(std::string_view text, std::string_view allowed = {}) {
    return std::any_of(text.begin(), text.end(), [&](char c) {
        return isControl(static_cast<unsigned char>(c)) && allowed.find(c) == std::string_view::npos;
    });
}

// Every text goes back out in Windows-1251 replies, so it must have a Windows-1251 form; that
// form has one byte per character, which gives the length in characters.
std::optional<std::size_t> characterCount(std::string_view text) {
    const auto bytes = utf8ToCp1251(text);
    if (!bytes) return std::nullopt;
    return bytes->size();
}

bool lengthWithin(std::string_view text, std::size_t min, std::size_t max) {
    const auto count = characterCount(text);
    return count && *count >= min && *count <= max;
}

bool isWord(std::string_view text) {
    return lengthWithin(text, 0, kWordLength) && !hasControl(text) && !hasAnyOf(text, " $*~");
}

bool valid(std::string_view value, Kind kind) {
    switch (kind) {
        case Kind::Nick:
            return lengthWithin(value, 1, kNickLength) && !hasControl(value) && !hasAnyOf(value, " &=$*~#");
        case Kind::Password: return lengthWithin(value, kPasswordMin, kPasswordMax) && !hasControl(value);
        case Kind::Word: return isWord(value);
        case Kind::Letter: return isWord(value) && characterCount(value) == 1;
        case Kind::Tail: return value.ends_with('*') && isWord(value.substr(0, value.size() - 1));
        case Kind::Profile:
            return lengthWithin(value, 0, kProfileLength) && !hasControl(value, "\t\r\n") && !hasAnyOf(value, "$~");
        case Kind::Integer: return readInteger(value).has_value();
        case Kind::Rating: return readRating(value).has_value();
    }
    return false;
}

bool selects(const CallRule& rule, const Fields& fields) {
    const auto has = [&](const std::string& name) { return fields.contains(name); };
    return std::all_of(rule.present.begin(), rule.present.end(), has) &&
           std::none_of(rule.absent.begin(), rule.absent.end(), has);
}

// A request carries its selectors and its own fields, nothing else.
bool onlyKnownNames(const CallRule& rule, const Fields& fields) {
    return std::all_of(fields.begin(), fields.end(), [&](const auto& field) {
        const auto& name = field.first;
        return std::find(rule.present.begin(), rule.present.end(), name) != rule.present.end() ||
               std::any_of(rule.fields.begin(), rule.fields.end(), [&](const FieldRule& r) { return r.name == name; });
    });
}

std::optional<DecodedRequest> checked(const CallRule& call, Fields fields) {
    if (!onlyKnownNames(call, fields)) return std::nullopt;
    for (const auto& field : call.fields) {
        const auto found = fields.find(field.name);
        if (found == fields.end()) {
            if (field.required) return std::nullopt;
            continue;
        }
        if (!valid(found->second, field.kind)) return std::nullopt;
        if (field.kind == Kind::Tail) found->second.pop_back();
    }
    return DecodedRequest{call.call, std::move(fields), call.seat, call.order};
}

}  // namespace

std::string accountField(std::string_view name) {
    return std::string(kAccountFieldPrefix) + std::string(name);
}

std::string tournamentPlaceField(char order) {
    switch (order) {
        case 's': return "score1";
        case 'r': return "rating1";
        default: return "kon1";
    }
}

std::optional<DecodedRequest> decodeRequest(Service service, std::string_view body) {
    std::map<BodyStyle, std::optional<Fields>> decoded;
    const CallRule* match = nullptr;
    for (const auto& rule : callRules()) {
        if (rule.service != service) continue;
        const auto style = styleOf(rule);
        if (!decoded.contains(style)) decoded[style] = decodeBody(body, style);
        const auto& fields = decoded[style];
        if (!fields || !selects(rule, *fields)) continue;
        if (match) return std::nullopt;
        match = &rule;
    }
    if (!match) return std::nullopt;
    return checked(*match, *decoded[styleOf(*match)]);
}

std::string DecodedRequest::text(std::string_view name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

int DecodedRequest::integer(std::string_view name) const {
    return readInteger(text(name)).value_or(0);
}

double DecodedRequest::rating(std::string_view name) const {
    return readRating(text(name)).value_or(0.0);
}

}  // namespace kirra::service

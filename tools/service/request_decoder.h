#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "online/service_requests.h"

namespace kirra::service {

// A request that was identified by its path and selectors and whose fields all passed their
// checks. Values are UTF-8; an optional field that was not sent reads as empty text or 0.
struct DecodedRequest {
    Request call;
    std::map<std::string, std::string, std::less<>> fields;
    int seat = 0;    // take seat, read seat: the seat its selector names (1 or 2)
    char order = 0;  // tournament top ten and place: 's' score, 'r' rating, 'k' games

    std::string text(std::string_view name) const;
    int integer(std::string_view name) const;
    double rating(std::string_view name) const;
};

// Identifies the request sent to `service` and decodes its body by that request's style. nullopt
// for an unknown or ambiguous selector, a damaged body or a field that fails its check.
std::optional<DecodedRequest> decodeRequest(Service service, std::string_view body);

// The field names of the account game record, with the product code in front.
std::string accountField(std::string_view name);

inline constexpr int kAccountCategory = kAccountOffset + kGameNumber;

// The fourteen public profile fields, in wire order.
inline constexpr std::string_view kProfileFields[] = {
    "namei", "name2", "about",    "telephone", "emailo",  "website",    "skype",
    "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube",
};

inline constexpr int kGameCounters = 12;

// The letters of the tournament's orders and the field each place request carries its value in.
inline constexpr char kTournamentOrders[] = {'s', 'r', 'k'};
std::string tournamentPlaceField(char order);

}  // namespace kirra::service

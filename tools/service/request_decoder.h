#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "online/service_requests.h"

namespace kirra::service {

// What the club server is asked on its service paths: the client's request table (the tournament
// requests aside) and the Qivs transfer, which the table does not list.
enum class Call {
    Register,
    Login,
    MemberCount,
    QivsBalance,
    QivsCredit,
    QivsTransfer,
    ProfileRead,
    ProfileSave,
    AccountGameRead,
    AccountGameWrite,
    AccountList,
    AccountPlace,
    CategoryCount,
    TopTen,
    OwnEntry,
    WriteRecord,
    StatisticsRead,
    StatisticsStart,
    Like,
    GameStatistics,
};

// A request that was identified by its path and selectors and whose fields all passed their
// checks. Values are UTF-8; an optional field that was not sent reads as empty text or 0.
struct DecodedRequest {
    Call call;
    std::map<std::string, std::string, std::less<>> fields;

    std::string text(std::string_view name) const;
    int integer(std::string_view name) const;
    double rating(std::string_view name) const;
};

// The body style a call is decoded by: the client's request table for the requests it lists.
BodyStyle bodyStyle(Call call);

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

}  // namespace kirra::service

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kirra {

enum class Service { Account, Records, Statistics, Tournament };

// Fields: raw Windows-1251 name=value list (fieldsBody). Form: percent-encoded form (formBody).
enum class BodyStyle { Fields, Form };

enum class Request {
    Register,
    Login,
    MemberCount,
    QivsBalance,
    QivsCredit,
    QivsTransfer,  // moves Qivs between two members in one step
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
    Tables,
    TakeSeat,
    ReadSeat,
    ServerState,
    TournamentRating,
    TournamentTopTen,
    TournamentPlace,
    // The game server's own requests, guarded by the tournament key.
    TournamentServer,
    TournamentResult,
    TournamentSeatFree,
    StatisticsRead,
    StatisticsStart,
    Like,
    GameStatistics,
};

inline constexpr std::size_t kRequestCount = static_cast<std::size_t>(Request::GameStatistics) + 1;

// The read time-out that the marked requests set on the shared client before posting. It stays
// set afterwards; the other requests leave the client's time-out as they find it.
inline constexpr int kShortReadTimeoutMs = 3000;

struct RequestRoute {
    Request request;
    Service service;
    BodyStyle style;
    bool setsShortTimeout;
};

const RequestRoute& requestRoute(Request request);

// The path of each service on the one port of the service we ship.
std::string_view servicePath(Service service);

// The User-Agent every POST carries.
inline constexpr std::string_view kAccessMark = "WqiOyiiFvefpr";

// Game numbers: this program's own, the offsets of the record categories, the chat board.
inline constexpr int kGameNumber = 63;
inline constexpr int kAndroidOffset = 100;
inline constexpr int kAccountOffset = 300;
inline constexpr int kChatBoardNumber = 100;

// Put in front of each field name of the account game record requests.
inline constexpr std::string_view kAccountFieldPrefix = "crdkirra";

}  // namespace kirra

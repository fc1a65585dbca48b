#pragma once

#include <functional>
#include <optional>
#include <string>

#include "club_store.h"
#include "password_hash.h"
#include "reply_text.h"
#include "request_decoder.h"

namespace kirra::service {

// The club's answers on the tournament path: the ten tables and their seats, the tournament
// standings, and the game server's reports, results and seat releases (which need its key).
class TournamentDesk {
public:
    // `key`: the game server's key; without one its three requests are refused. `now` gives
    // seconds since the epoch.
    TournamentDesk(ClubStore& store, PasswordHasher& passwords, std::optional<std::string> key,
                   std::function<qint64()> now);

    // `caller`: the address the request came from; a seat is released only by the address that took it.
    Outcome handle(const DecodedRequest& request, const std::string& caller);

private:
    Outcome tables();
    Outcome takeSeat(const DecodedRequest& request, const std::string& caller);
    Outcome readSeat(const DecodedRequest& request);
    Outcome serverState();
    Outcome rating(const DecodedRequest& request);
    Outcome topTen(const DecodedRequest& request);
    Outcome place(const DecodedRequest& request);
    Outcome serverReport(const DecodedRequest& request);
    Outcome result(const DecodedRequest& request);
    Outcome seatFree(const DecodedRequest& request);

    bool fromGameServer(const DecodedRequest& request) const;
    // The game server, when it has reported within the last minute.
    std::optional<GameServer> liveServer();

    ClubStore& store_;
    PasswordHasher& passwords_;
    std::optional<std::string> key_;
    std::function<qint64()> now_;
};

inline constexpr int kTournamentTables = 10;
// The game server repeats its report well within this.
inline constexpr qint64 kGameServerLifeSeconds = 60;
// The largest margin one game can give.
inline constexpr int kMaxTournamentMargin = 100000;

}  // namespace kirra::service

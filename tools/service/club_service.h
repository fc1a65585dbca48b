#pragma once

#include <string>
#include <string_view>

#include "club_store.h"
#include "password_hash.h"
#include "reply_text.h"
#include "request_decoder.h"
#include "tournament_desk.h"

namespace kirra::service {

// The club's answers to the requests on its service paths, apart from HTTP: a body in, the
// reply's bytes out. Each request is one transaction; whatever does not end in the reply's
// success leaves the database as it was.
class ClubService {
public:
    // `tournamentKey`: what the tournament game server must show; none refuses its requests.
    ClubService(ClubStore& store, qint64 startBalance, std::optional<std::string> tournamentKey = std::nullopt);

    // `caller`: the address the request came from.
    std::string answer(Service service, std::string_view body, const std::string& caller = {});

private:
    Outcome handle(const DecodedRequest& request, const std::string& caller);
    bool authenticated(const DecodedRequest& request);

    Outcome registerAccount(const DecodedRequest& request);
    Outcome login(const DecodedRequest& request);
    Outcome qivsBalance(const DecodedRequest& request);
    Outcome qivsCredit(const DecodedRequest& request);
    Outcome qivsTransfer(const DecodedRequest& request);
    Outcome profileRead(const DecodedRequest& request);
    Outcome profileSave(const DecodedRequest& request);
    Outcome accountGameRead(const DecodedRequest& request);
    Outcome accountGameWrite(const DecodedRequest& request);
    Outcome accountList();
    Outcome writeRecord(const DecodedRequest& request);
    Outcome records(const std::vector<PlacedRecord>& found);
    Outcome statisticsRead(const DecodedRequest& request);
    Outcome statisticsStart(const DecodedRequest& request);
    Outcome like(const DecodedRequest& request);
    Outcome gameStatistics(const DecodedRequest& request);

    ClubStore& store_;
    PasswordHasher passwords_;
    qint64 startBalance_;
    TournamentDesk tournament_;
};

// Qivs paid for a cycle record that reaches the account table's first place, or places 2 to 10.
inline constexpr qint64 kFirstPlaceReward = 25;
inline constexpr qint64 kTopTenReward = 10;

// The most one statistics request may add to one counter.
inline constexpr int kMaxCounterStep = 1000000;

}  // namespace kirra::service

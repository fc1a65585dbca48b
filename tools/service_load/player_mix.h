#pragma once

#include <QByteArray>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "online/request_body.h"
#include "online/service_requests.h"

namespace kirra::service {

// One request of the load, with the test its reply must pass.
struct LoadRequest {
    std::string_view kind;
    QByteArray path;
    QByteArray body;
    std::function<bool(std::string_view reply)> accepted;
};

// What one club member's program asks during play, drawn at random with realistic weights:
// logins and balance reads, the account game read and written, top ten and counts, statistics,
// now and then a record.
class PlayerMix {
public:
    PlayerMix(std::string nick, std::string password, unsigned seed);

    // What makes this member known to the club before the measurement: the account, a first
    // account game and a record in each category the mix reads.
    std::vector<LoadRequest> preparation();

    LoadRequest next();

private:
    LoadRequest registration() const;
    LoadRequest record(int gid, int score) const;
    LoadRequest login() const;
    LoadRequest balance() const;
    LoadRequest gameRead() const;
    LoadRequest gameWrite();
    LoadRequest topTen(int gid) const;
    LoadRequest categoryCount(int gid) const;
    LoadRequest statisticsRead() const;
    LoadRequest gameStatistics();
    LoadRequest accountList() const;

    std::string nick_;
    std::string password_;
    std::mt19937 random_;
    int kon_ = 0;
};

}  // namespace kirra::service

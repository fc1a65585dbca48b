#pragma once

#include <string>
#include <vector>

#include "service_client.h"

namespace kirra::service {

// The tournament's requests as the program and the game server post them, for the tests that
// drive a club's tables.
struct Seated {
    std::string nick;
    std::string password;
    std::string ip = "10.0.0.5";
};

class TournamentCalls {
public:
    explicit TournamentCalls(ServiceClient& client) : client_(client) {}

    std::string takeSeat(int table, int seat, const Seated& player);
    // can 2 (the leave button) or 0 (after a link error), with the "X" record.
    std::string release(int table, int seat, int can);
    // The eight texts of a seat's record; empty when the reply has no segment.
    std::vector<std::string> readSeat(int table, int seat);
    // The ten tables' records, each split into its 21 fields.
    std::vector<std::vector<std::string>> tables();
    std::string serverState();
    std::string rating(const std::string& nick);
    std::string topTen(char order);
    std::string place(char order, int value);

    std::string report(const std::string& key, int portBase, const std::string& greeting = "Welcome_to_the_tables");
    std::string result(const std::string& key, int table, const std::string& nick1, const std::string& nick2,
                       int margin);
    std::string seatFree(const std::string& key, int table, int seat);

private:
    ServiceClient& client_;
};

}  // namespace kirra::service

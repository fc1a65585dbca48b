#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ai/both_seats.h"
#include "ai/computer.h"

namespace kirra::selfplay {

enum class PlayerKind { Computer, Strong, Random, Oracle };

std::optional<PlayerKind> parsePlayerKind(std::string_view name);
const char* playerKindName(PlayerKind kind);

// What one computer card choice cost.
struct MoveCost {
    PlayerKind kind;
    double milliseconds;
    int samples;
    std::int64_t nodes;
};

// Makes a player for a seat. Card choices of the `computer` and `strong` kinds are timed into
// `costs`.
std::unique_ptr<ComputerPlayer> makePlayer(PlayerKind kind, int seat, Random& random,
                                           const EngineOptions& options,
                                           std::vector<MoveCost>& costs);

}  // namespace kirra::selfplay

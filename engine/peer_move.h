#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "card.h"

namespace kirra {

// One move that a program tells its peer (or the tournament server) about.
struct PeerMove {
    enum class Kind : std::uint8_t {
        Begin,      // the server's player pressed the start button
        Raise,
        Pass,
        OpenTalon,
        TakeTalon,
        Discard,    // cards: the two laid-away cards
        Contract,   // contract
        StartPlay,
        Play,       // slot: hand slot before the card is played
        Collect,
    };
    Kind kind = Kind::Begin;
    int slot = 0;
    CardCode card1{};
    CardCode card2{};
    int contract = 0;

    friend bool operator==(const PeerMove&, const PeerMove&) = default;
};

// Peer-link form: exactly ten Windows-1251 characters ending in the sender's role digit
// ('1' server, '2' client), e.g. "hhod07###1", "hnewz120#2".
std::string peerMoveText(const PeerMove& move, int role);
// Tournament form: the same token without filler and role digit, e.g. "hhod07", "hnewz120".
std::string tournamentMoveText(const PeerMove& move);
// Reads one ten-character peer-link move; nullopt for anything that is not a well-formed move.
std::optional<PeerMove> parsePeerMove(std::string_view text);

}  // namespace kirra

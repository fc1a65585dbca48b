#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/deck.h"
#include "engine/deck_text.h"
#include "engine/peer_move.h"

namespace kirra {

// The game server's wire: every message is one 20-byte frame, "#"-padded, the sender's seat
// digit last; only the server's deal is longer, "b" and the deck text without padding.
// All texts are Windows-1251 bytes.

inline constexpr std::size_t kFrameSize = 20;
inline constexpr std::size_t kTournamentDealSize = 1 + kDeckTextSize;

// The message padded with "#" (or cut) to 20 bytes, the 20th replaced by the seat digit.
std::string frameText(std::string_view message, int seat);

// The messages a seat sends besides its moves (tournamentMoveText).
std::string connectText(int seat);
inline constexpr std::string_view kNextDealText = "bnext";
inline constexpr std::string_view kLeaveSeatText = "disA";
inline constexpr std::string_view kTimeOutText = "TOut";
// Seat 1's report of a finished game: "o", the result and minus the result, each right-aligned
// in five characters.
std::string resultReportText(int result);
std::string tournamentDealText(const Deck& deck);

// What the game server sends a seat.
struct TournamentDeal {
    Deck deck;
    friend bool operator==(const TournamentDeal&, const TournamentDeal&) = default;
};
struct TournamentChat {
    std::string text;  // what stands between "s" and the first "#"
    int seat = 0;      // the sender's
    friend bool operator==(const TournamentChat&, const TournamentChat&) = default;
};
struct LinkEnded {  // "e": the server closes the game's link
    friend bool operator==(const LinkEnded&, const LinkEnded&) = default;
};
struct OpponentLeft {  // "a"
    friend bool operator==(const OpponentLeft&, const OpponentLeft&) = default;
};
struct OpponentTimedOut {  // "T"
    friend bool operator==(const OpponentTimedOut&, const OpponentTimedOut&) = default;
};
// A well-formed frame that asks nothing of this seat.
struct IgnoredFrame {
    friend bool operator==(const IgnoredFrame&, const IgnoredFrame&) = default;
};

using TournamentMessage =
    std::variant<PeerMove, TournamentDeal, TournamentChat, LinkEnded, OpponentLeft, OpponentTimedOut, IgnoredFrame>;

// One whole message as the reassembler yields it. nullopt for what no game server sends: a
// control byte in a frame, a deal that is no complete deck, a move token that does not read.
std::optional<TournamentMessage> readTournamentMessage(std::string_view whole);

// Cuts successive reads into whole messages, whatever the cut: a "b" opens a deal, anything
// else a frame. It never keeps more than one unfinished message.
class FrameReassembler {
public:
    std::vector<std::string> feed(std::string_view read);
    std::size_t pending() const { return buffer_.size(); }

private:
    std::string buffer_;
};

}  // namespace kirra

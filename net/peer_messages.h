#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/deck.h"
#include "engine/rules.h"

namespace kirra {

// The texts two programs exchange besides the moves of engine/peer_move.h. Every text here is
// Windows-1251 bytes; names and chat lines are passed in and out already encoded.

inline constexpr std::size_t kPeerNameWidth = 20;
inline constexpr std::size_t kDealMessageSize = 126;
// "connect2" and a padded name. The server may write its first deal right behind it, so a read
// that begins with the answer can hold more.
inline constexpr std::size_t kServerAnswerSize = 8 + kPeerNameWidth;

// "qiv" "63" "25" "connect1" and the name padded with blanks to 20 characters.
std::string clientHello(std::string_view name);
// "connect2" and the name padded with blanks to 20 characters.
std::string serverAnswer(std::string_view name);

// The remote name of a received handshake: what follows the fixed beginning, without its last
// character (a padding blank). nullopt for any other text, and for a name part that is empty or
// longer than a padded name.
std::optional<std::string> readClientHello(std::string_view text);
std::optional<std::string> readServerAnswer(std::string_view text);

struct DealMessage {
    Deck deck;
    Rules rules;

    friend bool operator==(const DealMessage&, const DealMessage&) = default;
};

// "b", the 24 cards, their rank values and card points, then the five rules.
std::string dealMessageText(const Deck& deck, const Rules& rules);
// Refuses anything but exactly that layout for a complete deck with its own values and points.
std::optional<DealMessage> readDealMessage(std::string_view text);

// "s" and the line; the line has no terminator.
std::string chatMessageText(std::string_view line);

}  // namespace kirra

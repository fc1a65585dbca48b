#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/peer_move.h"
#include "peer_messages.h"

namespace kirra {

// A chat line as received: Windows-1251 bytes without the leading "s".
struct ChatMessage {
    std::string text;
    friend bool operator==(const ChatMessage&, const ChatMessage&) = default;
};

// Bytes that form no message; they are dropped.
struct Garbage {
    std::string bytes;
    friend bool operator==(const Garbage&, const Garbage&) = default;
};

using PeerMessage = std::variant<PeerMove, DealMessage, ChatMessage, Garbage>;

// Cuts the bytes of successive reads into messages. The wire has no framing: a message is known
// by its first byte and a fixed length, except a chat line, which takes the rest of its read.
// Between reads at most one unfinished move or deal is kept, so the buffer never holds more than
// a deal's length; everything that cannot start a message is dropped at once.
class PeerStream {
public:
    // The messages completed by one read, in order; adjacent garbage is reported as one piece.
    std::vector<PeerMessage> feed(std::string_view read);
    // Bytes kept for a message still arriving.
    std::size_t pending() const { return buffer_.size(); }

private:
    std::string buffer_;
};

}  // namespace kirra

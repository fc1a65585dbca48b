/*
 * Splits a byte stream into fixed-length messages, using the first byte to choose the length (121
 * for a game server's "b" deal, otherwise 20).
 */
#include "frame_reassembler.h"

namespace kirra::tournament {

std::size_t FrameReassembler::lengthOf(char first) const {
    return source_ == FrameSource::GameServer && first == 'b' ? kDealSize : kFrameSize;
}

std::vector<std::string> FrameReassembler::feed(std::string_view read) {
    std::vector<std::string> messages;
    buffer_.append(read);
    std::size_t from = 0;
    while (from < buffer_.size()) {
        const std::size_t length = lengthOf(buffer_[from]);
        // A partial message stays in the buffer: a player's 45 bytes give two frames and leave 5
        // pending.
        if (buffer_.size() - from < length) break;
        messages.push_back(buffer_.substr(from, length));
        from += length;
    }
    buffer_.erase(0, from);
    return messages;
}

}  // namespace kirra::tournament

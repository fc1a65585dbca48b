#include "peer_stream.h"

#include <optional>

namespace kirra {

namespace {

constexpr std::size_t kMoveSize = 10;
constexpr std::string_view kAbort = "abort";
constexpr std::string_view kStartBytes = "hbsa";

void addGarbage(std::vector<PeerMessage>& out, std::string_view bytes) {
    if (!out.empty())
        if (auto* last = std::get_if<Garbage>(&out.back())) {
            last->bytes += bytes;
            return;
        }
    out.push_back(Garbage{std::string(bytes)});
}

// A fixed-length message once all of it is there: the parsed message, or its bytes as garbage.
template <typename Read>
std::optional<std::size_t> takeFixed(std::string_view rest, std::size_t size, Read read,
                                     std::vector<PeerMessage>& out) {
    if (rest.size() < size) return std::nullopt;
    const std::string_view text = rest.substr(0, size);
    if (auto message = read(text))
        out.push_back(*message);
    else
        addGarbage(out, text);
    return size;
}

// How many bytes from the start of rest form the next piece; nullopt while it is incomplete.
std::optional<std::size_t> takeOne(std::string_view rest, std::vector<PeerMessage>& out) {
    switch (rest[0]) {
    case 'h': return takeFixed(rest, kMoveSize, parsePeerMove, out);
    case 'b': return takeFixed(rest, kDealMessageSize, readDealMessage, out);
    case 's':
        out.push_back(ChatMessage{std::string(rest.substr(1))});
        return rest.size();
    default: break;
    }
    if (rest.starts_with(kAbort)) return kAbort.size();
    if (rest.size() < kAbort.size() && kAbort.starts_with(rest)) return std::nullopt;
    // An "a" that does not begin "abort" is garbage itself, so the search starts after it.
    const std::size_t next = rest.find_first_of(kStartBytes, 1);
    const std::size_t dropped = next == std::string_view::npos ? rest.size() : next;
    addGarbage(out, rest.substr(0, dropped));
    return dropped;
}

}  // namespace

std::vector<PeerMessage> PeerStream::feed(std::string_view read) {
    buffer_ += read;
    std::vector<PeerMessage> out;
    std::size_t at = 0;
    while (at < buffer_.size()) {
        const auto taken = takeOne(std::string_view(buffer_).substr(at), out);
        if (!taken) break;
        at += *taken;
    }
    buffer_.erase(0, at);
    return out;
}

}  // namespace kirra

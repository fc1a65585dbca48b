// The reassembly of peer play: the same bytes give the same moves, deals and dropped bytes
// however the reads cut them, and the buffer never holds more than one deal.
#include "fuzz_support.h"
#include "net/peer_stream.h"

namespace {

using namespace kirra;

// The messages of the whole stream, garbage of adjacent reads joined as one piece.
std::vector<PeerMessage> reassembled(const std::vector<std::string_view>& reads) {
    PeerStream stream;
    std::vector<PeerMessage> all;
    for (const std::string_view read : reads) {
        for (PeerMessage& message : stream.feed(read)) {
            auto* garbage = std::get_if<Garbage>(&message);
            auto* last = all.empty() ? nullptr : std::get_if<Garbage>(&all.back());
            if (garbage && last)
                last->bytes += garbage->bytes;
            else
                all.push_back(std::move(message));
        }
        fuzz::require(stream.pending() < kDealMessageSize);
    }
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    reassembled(fuzz::readsOf(bytes));
    // A chat line takes the rest of its read, so only a stream without one reads the same
    // whatever the cut.
    std::string withoutChat(bytes);
    std::erase(withoutChat, 's');
    fuzz::require(reassembled({withoutChat}) == reassembled(fuzz::readsOf(withoutChat)));
    return 0;
}

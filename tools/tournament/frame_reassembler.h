#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kirra::tournament {

// Who writes the bytes: a player sends only 20-byte frames; the game server also sends its deal,
// the one longer message ("b" and 120 characters).
enum class FrameSource { Player, GameServer };

inline constexpr std::size_t kFrameSize = 20;
inline constexpr std::size_t kDealSize = 121;

// Cuts the bytes of successive reads into whole messages, however TCP split or merged them.
// It keeps at most one unfinished message between reads.
class FrameReassembler {
public:
    explicit FrameReassembler(FrameSource source) : source_(source) {}

    // The messages that this read completed, in order.
    std::vector<std::string> feed(std::string_view read);
    std::size_t pending() const { return buffer_.size(); }

private:
    std::size_t lengthOf(char first) const;

    FrameSource source_;
    std::string buffer_;
};

}  // namespace kirra::tournament

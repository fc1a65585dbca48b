// kirra-selfplay's positions: any line is read or refused with a reason; a position that is read
// and small enough to search at once is searched to a move of the mover's own hand.
#include <algorithm>

#include "fuzz_support.h"
#include "ai/search_memo.h"
#include "tools/selfplay/solve.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    std::string error;
    const auto position = selfplay::parsePosition(fuzz::bytesOf(data, size), error);
    if (!position) {
        fuzz::require(!error.empty());
        return 0;
    }
    const auto held = [](const std::array<CardCode, 10>& hand) {
        return std::count_if(hand.begin(), hand.end(), [](CardCode c) { return !c.isEmpty(); });
    };
    if (held(position->mover) > 3) return 0;
    SearchMemo memo;
    const SearchResult result = searchPlay(*position, memo);
    fuzz::require(result.slot >= 1 && result.slot <= 10 && !position->mover[result.slot - 1].isEmpty());
    return 0;
}

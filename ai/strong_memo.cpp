/*
 * Keeps the strong search's memo in one fixed table whose size is a power of two, with one entry
 * per slot: a key hashes to one slot, store always overwrites that slot, and find accepts the
 * entry only for an equal key stored since the last clear.
 */
#include "strong_memo.h"

namespace kirra {

StrongMemo::StrongMemo(int sizeBits) : entries_(std::size_t{1} << sizeBits) {}

std::size_t StrongMemo::slotOf(const Key& key) const {
    std::uint64_t h = key.cards ^ (std::uint64_t{key.points} * 0x9E3779B97F4A7C15ull);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h) & (entries_.size() - 1);
}

const StrongMemo::Entry* StrongMemo::find(const Key& key) const {
    const Entry& entry = entries_[slotOf(key)];
    return entry.generation == generation_ && entry.key == key ? &entry : nullptr;
}

void StrongMemo::store(const Key& key, int value, Bound bound, int bestCard) {
    entries_[slotOf(key)] = {key, generation_, value, bound,
                             static_cast<std::int8_t>(bestCard)};
}

}  // namespace kirra

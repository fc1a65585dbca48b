#include "search_memo.h"

#include <algorithm>

namespace kirra {

namespace {

struct MemoKeys {
    std::array<std::uint64_t, 1024> byPlayedSlots{};
    constexpr MemoKeys() {
        for (unsigned played = 0; played < 1024; ++played) {
            std::uint64_t power = 1;
            for (unsigned slot = 1; slot <= 10; ++slot) {
                if (!(played >> (slot - 1) & 1)) continue;
                byPlayedSlots[played] += (slot - 1) * power;
                power *= 10;
            }
        }
    }
};

constexpr MemoKeys kMemoKeys;

constexpr std::uint32_t kFirstIndexSize = 1024;

}  // namespace

std::uint64_t memoKey(unsigned playedSlots) { return kMemoKeys.byPlayedSlots[playedSlots & 1023]; }

std::uint64_t SearchMemo::hash(int cards, const Key& key) {
    const std::uint64_t points = std::uint64_t{static_cast<std::uint32_t>(key.moverPoints)} << 32 |
                                 static_cast<std::uint32_t>(key.otherPoints);
    std::uint64_t h = key.moverKey * 0x9e3779b97f4a7c15ULL ^ key.otherKey * 0xc2b2ae3d27d4eb4fULL ^
                      points * 0x165667b19e3779f9ULL ^
                      static_cast<std::uint64_t>(cards * 4 + key.moverRole);
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 32);
}

const SearchMemo::Entry* SearchMemo::find(const Probe& probe) const {
    if (index_.empty()) return nullptr;
    const auto check = static_cast<std::uint32_t>(probe.hash);
    const std::uint32_t mask = static_cast<std::uint32_t>(index_.size() - 1);
    for (std::uint32_t i = (probe.hash >> 32) & mask; index_[i].generation == generation_;
         i = (i + 1) & mask) {
        const IndexSlot& slot = index_[i];
        if (slot.check == check && entryCards_[slot.entry] == probe.cards &&
            entries_[slot.entry].key == probe.key)
            return &entries_[slot.entry];
    }
    return nullptr;
}

void SearchMemo::store(const Probe& probe, int declarerMargin) {
    int& size = bucketSize_[probe.cards - kMinCards];
    if (size >= kBucketCapacity) return;
    ++size;
    entries_.push_back({probe.key, declarerMargin, -declarerMargin});
    entryCards_.push_back(static_cast<std::uint8_t>(probe.cards));
    if ((indexed_ + 1) * 2 > index_.size()) growIndex();
    index(static_cast<std::uint32_t>(entries_.size() - 1), probe.hash);
}

// Linear probing puts a later entry with the same key behind the earlier one, so a probe meets
// the first entry stored first.
void SearchMemo::index(std::uint32_t entry, std::uint64_t hash) {
    const std::uint32_t mask = static_cast<std::uint32_t>(index_.size() - 1);
    std::uint32_t i = (hash >> 32) & mask;
    while (index_[i].generation == generation_) i = (i + 1) & mask;
    index_[i] = {generation_, entry, static_cast<std::uint32_t>(hash)};
    ++indexed_;
}

void SearchMemo::growIndex() {
    const std::size_t size = std::max<std::size_t>(kFirstIndexSize, index_.size() * 2);
    index_.assign(size, IndexSlot{});
    generation_ = 1;
    indexed_ = 0;
    for (std::uint32_t e = 0; e + 1 < entries_.size(); ++e)
        index(e, hash(entryCards_[e], entries_[e].key));
}

void SearchMemo::clear() {
    entries_.clear();
    entryCards_.clear();
    bucketSize_.fill(0);
    indexed_ = 0;
    if (++generation_ == 0) {
        std::fill(index_.begin(), index_.end(), IndexSlot{});
        generation_ = 1;
    }
}

}  // namespace kirra

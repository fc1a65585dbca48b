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

std::uint64_t mix(std::uint64_t h, std::uint64_t value) {
    h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xbf58476d1ce4e5b9ULL;
}

}  // namespace

std::uint64_t memoKey(unsigned playedSlots) { return kMemoKeys.byPlayedSlots[playedSlots & 1023]; }

std::uint32_t SearchMemo::home(int cards, const Key& key) const {
    std::uint64_t h = mix(static_cast<std::uint64_t>(cards), key.moverKey);
    h = mix(h, key.otherKey);
    h = mix(h, static_cast<std::uint32_t>(key.moverPoints));
    h = mix(h, static_cast<std::uint32_t>(key.otherPoints));
    h = mix(h, static_cast<std::uint32_t>(key.moverRole));
    return static_cast<std::uint32_t>(h >> 32) & static_cast<std::uint32_t>(index_.size() - 1);
}

const SearchMemo::Entry* SearchMemo::find(int cards, const Key& key) const {
    if (index_.empty()) return nullptr;
    const std::uint32_t mask = static_cast<std::uint32_t>(index_.size() - 1);
    for (std::uint32_t i = home(cards, key); index_[i].generation == generation_; i = (i + 1) & mask) {
        const std::uint32_t e = index_[i].entry;
        if (entryCards_[e] == cards && entries_[e].key == key) return &entries_[e];
    }
    return nullptr;
}

void SearchMemo::store(int cards, const Entry& entry) {
    int& size = bucketSize_[cards - kMinCards];
    if (size >= kBucketCapacity) return;
    ++size;
    // An entry whose key is stored already can never be found, but it fills the bucket all the same.
    const bool shadowed = find(cards, entry.key) != nullptr;
    entries_.push_back(entry);
    entryCards_.push_back(static_cast<std::uint8_t>(cards));
    if (shadowed) return;
    if ((indexed_ + 1) * 2 > index_.size()) growIndex();
    index(static_cast<std::uint32_t>(entries_.size() - 1));
}

void SearchMemo::index(std::uint32_t entry) {
    const std::uint32_t mask = static_cast<std::uint32_t>(index_.size() - 1);
    std::uint32_t i = home(entryCards_[entry], entries_[entry].key);
    while (index_[i].generation == generation_) i = (i + 1) & mask;
    index_[i] = {generation_, entry};
    ++indexed_;
}

void SearchMemo::growIndex() {
    const std::size_t size = std::max<std::size_t>(kFirstIndexSize, index_.size() * 2);
    index_.assign(size, IndexSlot{});
    generation_ = 1;
    indexed_ = 0;
    for (std::uint32_t e = 0; e + 1 < entries_.size(); ++e)
        if (find(entryCards_[e], entries_[e].key) == nullptr) index(e);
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

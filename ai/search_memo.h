#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kirra {

namespace detail {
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
inline constexpr MemoKeys kMemoKeys;
}  // namespace detail

// The key of a hand's played slots (bit slot-1 set for each): (slot - 1) * 10^j summed over the
// played slots in slot order, j counting from 0.
inline std::uint64_t memoKey(unsigned playedSlots) {
    return detail::kMemoKeys.byPlayedSlots[playedSlots & 1023];
}

// Values of positions met during the search of one layout, in seven buckets by the mover's card
// count (3..9). A bucket takes entries while it holds at most 48000 of them, and a probe returns
// the first entry stored with its key. A hash index makes that probe fast.
class SearchMemo {
public:
    static constexpr int kMinCards = 3;
    static constexpr int kMaxCards = 9;
    static constexpr int kBucketCapacity = 48001;

    struct Key {
        std::uint64_t moverKey = 0;
        std::uint64_t otherKey = 0;
        int moverPoints = 0;
        int otherPoints = 0;
        int moverRole = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    struct Entry {
        Key key;
        int declarerMargin = 0;
        int defenderMargin = 0;
        int cards = 0;  // the bucket, kept beside the key so a probe reads one place
    };

    // A key in the bucket of a card count, hashed once for the probe and the store that follows.
    struct Probe {
        int cards = 0;
        Key key;
        std::uint64_t hash = 0;
    };
    static Probe probe(int cards, const Key& key) { return {cards, key, hash(cards, key)}; }

    // The first entry stored with the key, or null. Inline, as the search probes at most nodes.
    const Entry* find(const Probe& probe) const {
        if (index_.empty()) return nullptr;
        const auto check = static_cast<std::uint32_t>(probe.hash);
        const auto mask = static_cast<std::uint32_t>(index_.size() - 1);
        for (std::uint32_t i = (probe.hash >> 32) & mask; index_[i].generation == generation_;
             i = (i + 1) & mask) {
            const IndexSlot& slot = index_[i];
            if (slot.check != check) continue;
            const Entry& entry = entries_[slot.entry];
            if (entry.cards == probe.cards && entry.key == probe.key) return &entry;
        }
        return nullptr;
    }
    // Appends to the bucket unless it is full. A repeated key is never found again, as the
    // first entry with it stays in front, but it fills the bucket all the same.
    void store(const Probe& probe, int declarerMargin);
    int size(int cards) const { return bucketSize_[cards - kMinCards]; }
    void clear();

private:
    struct IndexSlot {
        std::uint32_t generation = 0;  // the slot is in use when it equals generation_
        std::uint32_t entry = 0;
        std::uint32_t check = 0;  // low half of the key's hash, so most misses skip the entry
    };

    // High half: the home slot; low half: the check.
    static std::uint64_t hash(int cards, const Key& key) {
        const std::uint64_t points = std::uint64_t{static_cast<std::uint32_t>(key.moverPoints)} << 32 |
                                     static_cast<std::uint32_t>(key.otherPoints);
        std::uint64_t h = key.moverKey * 0x9e3779b97f4a7c15ULL ^ key.otherKey * 0xc2b2ae3d27d4eb4fULL ^
                          points * 0x165667b19e3779f9ULL ^ static_cast<std::uint64_t>(cards * 4 + key.moverRole);
        h ^= h >> 29;
        h *= 0xbf58476d1ce4e5b9ULL;
        return h ^ (h >> 32);
    }
    void index(std::uint32_t entry, std::uint64_t hash);
    void growIndex();

    std::vector<Entry> entries_;
    std::array<int, kMaxCards - kMinCards + 1> bucketSize_{};
    std::vector<IndexSlot> index_;  // open addressing over the first entry of each key
    std::uint32_t indexed_ = 0;
    std::uint32_t generation_ = 1;  // bumped by clear() so the index need not be wiped
};

}  // namespace kirra

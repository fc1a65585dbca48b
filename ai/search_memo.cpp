/*
 * Appends search values to buckets by card count and indexes each by linear probing; clear drops
 * the entries and bumps the generation, so old index slots read as free without a wipe.
 */
#include "search_memo.h"

#include <algorithm>

namespace kirra {

namespace {

constexpr std::uint32_t kFirstIndexSize = 1024;

}  // namespace

void SearchMemo::store(const Probe& probe, int declarerMargin) {
    int& size = bucketSize_[probe.cards - kMinCards];
    if (size >= kBucketCapacity) return;
    ++size;
    entries_.push_back({probe.key, declarerMargin, -declarerMargin, probe.cards});
    // Grows before this entry would pass half full (the 513th of 1024 slots); growIndex reindexes
    // every entry but the new one, which the next line adds.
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
        index(e, hash(entries_[e].cards, entries_[e].key));
}

void SearchMemo::clear() {
    entries_.clear();
    bucketSize_.fill(0);
    indexed_ = 0;
    // After a wrap to 0, slots never used or stamped earlier would read as in use, so only then is
    // the index wiped.
    if (++generation_ == 0) {
        std::fill(index_.begin(), index_.end(), IndexSlot{});
        generation_ = 1;
    }
}

}  // namespace kirra

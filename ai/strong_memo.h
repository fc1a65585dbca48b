#pragma once

#include <cstdint>
#include <vector>

namespace kirra {

// The strong search's transposition memo: values of positions keyed by everything the rest of
// the deal depends on, with the kind of bound the alpha-beta window left on each value. A value
// only holds for one deal's stakes, so the memo is cleared when they change.
class StrongMemo {
public:
    enum class Bound : std::uint8_t { Exact, Lower, Upper };

    struct Key {
        std::uint64_t cards = 0;   // both hands, the trump, the card on the table, the mover
        std::uint32_t points = 0;  // both sides' points
        friend bool operator==(const Key&, const Key&) = default;
    };

    struct Entry {
        Key key;
        std::uint32_t generation = 0;
        std::int32_t value = 0;  // the declarer's value or a bound on it
        Bound bound = Bound::Exact;
        std::int8_t bestCard = -1;  // worth trying first when the value does not settle the node
    };

    explicit StrongMemo(int sizeBits = 17);

    void clear() { ++generation_; }
    const Entry* find(const Key& key) const;
    void store(const Key& key, int value, Bound bound, int bestCard);

private:
    std::size_t slotOf(const Key& key) const;

    std::vector<Entry> entries_;
    std::uint32_t generation_ = 1;
};

}  // namespace kirra

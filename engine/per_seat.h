#pragma once

#include <array>
#include <cassert>

namespace kirra {

// Seats are 1 (the opponent: computer or remote player) and 2 (the local player).
inline constexpr int otherSeat(int seat) { return 3 - seat; }

// A pair of values indexed by seat 1..2.
template <class T>
struct PerSeat {
    std::array<T, 2> values{};

    T& operator[](int seat) {
        assert(seat == 1 || seat == 2);
        return values[seat - 1];
    }
    const T& operator[](int seat) const {
        assert(seat == 1 || seat == 2);
        return values[seat - 1];
    }
    friend bool operator==(const PerSeat&, const PerSeat&) = default;
};

}  // namespace kirra

/*
 * Draws seeded or entropy-based uniform integers from a 64-bit Mersenne Twister.
 */
#include "random.h"

namespace kirra {

Random Random::fromEntropy() {
    std::random_device device;
    std::uint64_t seed = (std::uint64_t{device()} << 32) ^ device();
    return Random(seed);
}

int Random::below(int n) {
    const auto range = static_cast<std::uint64_t>(n);
    // limit is the largest multiple of range not above max(); draws at or above it are redrawn.
    const std::uint64_t limit = engine_.max() - engine_.max() % range;
    std::uint64_t x;
    do {
        x = engine_();
    } while (x >= limit);
    return static_cast<int>(x % range);
}

}  // namespace kirra

#pragma once

#include <cstdint>
#include <random>

namespace kirra {

// The injected source of randomness: seeded from a number in tests and tools, from the system's
// entropy in the program. Draws are the same on every platform for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    static Random fromEntropy();

    // Uniform integer in 0..n-1 (n > 0), by rejection so that no value is favoured.
    int below(int n);

private:
    std::mt19937_64 engine_;
};

}  // namespace kirra

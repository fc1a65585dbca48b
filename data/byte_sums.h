#pragma once

#include <string>
#include <string_view>

namespace kirra {

// The additive checksums of the club and history files, positions counting from 1: A sums every
// byte, B the bytes at even positions, C the bytes at positions divisible by 3.
struct ByteSums {
    long long a = 0, b = 0, c = 0;
    ByteSums& operator+=(const ByteSums& other);
    friend bool operator==(const ByteSums&, const ByteSums&) = default;
};
ByteSums byteSums(std::string_view bytes);

// The three sums written one after another, each with leading zeros to `width` digits.
std::string byteSumsText(const ByteSums& sums, std::size_t width);

}  // namespace kirra

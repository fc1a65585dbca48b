/*
 * Computes the three additive checksums of a byte string, adds the sums of separate pieces
 * together, and writes them as zero-padded text.
 */
#include "data/byte_sums.h"

#include "data/fixed_width.h"

namespace kirra {

ByteSums& ByteSums::operator+=(const ByteSums& other) {
    a += other.a;
    b += other.b;
    c += other.c;
    return *this;
}

ByteSums byteSums(std::string_view bytes) {
    ByteSums sums;
    // Each byte counts as 0..255 through the unsigned char cast, and positions start at 1. For
    // bytes 1, 2, 3, a is 6, b is 2 and c is 3.
    for (std::size_t position = 1; position <= bytes.size(); ++position) {
        const auto value = static_cast<unsigned char>(bytes[position - 1]);
        sums.a += value;
        if (position % 2 == 0) sums.b += value;
        if (position % 3 == 0) sums.c += value;
    }
    return sums;
}

std::string byteSumsText(const ByteSums& sums, std::size_t width) {
    return zeroPadded(sums.a, width) + zeroPadded(sums.b, width) + zeroPadded(sums.c, width);
}

}  // namespace kirra

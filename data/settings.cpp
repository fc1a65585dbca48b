/*
 * Rounds scaled font heights, guards the window size and the GIF option tied to it, and checks
 * passport and service-address values.
 */
#include "data/settings.h"

#include <algorithm>

#include "data/countries.h"

namespace kirra {

namespace {

// n / 100 rounded to nearest, ties to even, as the original platform's rounding does.
int hundredthsRounded(long long n) {
    // Rounds the magnitude and then restores the sign, so -150 gives -2 just as 150 gives 2.
    const long long magnitude = n < 0 ? -n : n;
    long long quotient = magnitude / 100;
    const long long remainder = magnitude % 100;
    // For base 13 at 150%, 1950 gives 19.5, which rounds up to 20 because 19 is odd; at 50%, 650
    // gives 6.5, which stays 6.
    if (remainder > 50 || (remainder == 50 && quotient % 2 == 1)) ++quotient;
    return static_cast<int>(n < 0 ? -quotient : quotient);
}

}  // namespace

int Settings::fontHeight(int baseHeight, FontRole role) const {
    return hundredthsRounded(static_cast<long long>(baseHeight) * font(role).scalePercent);
}

void Settings::chooseWindowSize(int size) {
    if (!kWindowSizeRange.contains(size)) return;
    windowSize = size;
    if (!gifRecordingAllowed()) saveGamesAsGif = false;
}

bool isCountryCode(std::string_view code) { return findCountry(code) != nullptr; }

bool isServiceAddress(std::string_view text) {
    constexpr std::string_view schemes[] = {"http://", "https://"};
    // Rejects blanks, control bytes, DEL and every byte of a multi-byte UTF-8 character.
    const bool printable = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte < 0x7F;
    });
    return printable && std::any_of(std::begin(schemes), std::end(schemes), [&](std::string_view scheme) {
               return text.size() > scheme.size() && text.starts_with(scheme);
           });
}

}  // namespace kirra

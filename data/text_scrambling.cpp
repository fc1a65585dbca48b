/*
 * Disguises bytes by XOR with a running 16-bit key, then packs them into characters of a
 * 64-character alphabet, and undoes both steps. The key moves on from each scrambled byte, so both
 * directions compute the same key sequence.
 */
#include "data/text_scrambling.h"

#include <algorithm>
#include <array>

namespace kirra {

namespace {

constexpr std::string_view kAlphabet = "pkceEK-8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT_sOBV73wtXJzQr";
static_assert(kAlphabet.size() == 64);

constexpr std::uint16_t kKeyFactor = 26097;
constexpr std::uint16_t kKeyStep = static_cast<std::uint16_t>(91035 % 65536);
constexpr int kBitsPerCharacter = 6;
constexpr std::size_t kGroupBytes = 3, kGroupCharacters = 4;

// The cast wraps the result to 16 bits; the scrambled byte is used, so unscrambling can advance
// the key before knowing the plain byte.
std::uint16_t nextKey(std::uint16_t key, unsigned char scrambled) {
    return static_cast<std::uint16_t>((scrambled + key) * kKeyFactor + kKeyStep);
}

// The value of each alphabet character; -1 for any other byte.
constexpr std::array<int, 256> kValues = [] {
    // A reverse lookup of the alphabet, built at compile time.
    std::array<int, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return values;
}();

std::string toCharacters(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += kGroupBytes) {
        const std::size_t count = std::min(kGroupBytes, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i)
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        // count bytes packed lowest first give count + 1 characters: 3 bytes make 24 bits in 4
        // characters, 2 bytes make 3 characters and 1 byte makes 2.
        for (std::size_t i = 0; i <= count; ++i) text += kAlphabet[(group >> (kBitsPerCharacter * i)) & 0x3F];
    }
    return text;
}

std::optional<std::string> fromCharacters(std::string_view text) {
    // No group of bytes produces a single character, so a remainder of one cannot come from
    // scrambling.
    if (text.size() % kGroupCharacters == 1) return std::nullopt;
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += kGroupCharacters) {
        const std::size_t characters = std::min(kGroupCharacters, text.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < characters; ++i) {
            const int value = kValues[static_cast<unsigned char>(text[at + i])];
            if (value < 0) return std::nullopt;
            group |= static_cast<std::uint32_t>(value) << (kBitsPerCharacter * i);
        }
        const std::size_t count = characters - 1;
        // Bits above the decoded bytes must be zero: 2 characters carry 12 bits but only 8 belong
        // to the byte.
        if (group >> (8 * count) != 0) return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>((group >> (8 * i)) & 0xFF);
    }
    return bytes;
}

}  // namespace

std::string scrambleText(std::string_view bytes, std::uint16_t key) {
    std::string scrambled;
    for (const char c : bytes) {
        // Only the high byte of the key touches the data.
        const auto out = static_cast<unsigned char>(static_cast<unsigned char>(c) ^ (key >> 8));
        scrambled += static_cast<char>(out);
        key = nextKey(key, out);
    }
    return toCharacters(scrambled);
}

std::optional<std::string> unscrambleText(std::string_view text, std::uint16_t key) {
    std::optional<std::string> bytes = fromCharacters(text);
    if (!bytes) return std::nullopt;
    for (char& c : *bytes) {
        const auto scrambled = static_cast<unsigned char>(c);
        c = static_cast<char>(scrambled ^ (key >> 8));
        key = nextKey(key, scrambled);
    }
    return bytes;
}

}  // namespace kirra

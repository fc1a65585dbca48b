#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kirra {

// A reversible disguise for stored secrets (the saved password), so they are not readable at a
// glance; it is not encryption. Each byte is XOR-ed with the high byte of a running 16-bit key
// that every scrambled byte moves on; the bytes are then written three to four characters of our
// 64-character alphabet, six bits each, lowest bits first (a last group of one or two bytes takes
// two or three characters). Each use has its own starting key.
std::string scrambleText(std::string_view bytes, std::uint16_t key);

// The bytes back; nullopt for a text that no scrambling gives: a character outside the alphabet,
// a length that leaves one character over, or stray bits in the last group.
std::optional<std::string> unscrambleText(std::string_view text, std::uint16_t key);

}  // namespace kirra

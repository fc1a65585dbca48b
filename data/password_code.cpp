/*
 * Turns a password into fixed-width digit groups and back: each byte of the padded file text
 * becomes its value plus kCodeOffset, written as three decimal digits. Decoding checks the length,
 * each group and the byte range before converting back from file text.
 */
#include <string>

#include "data/club_file.h"
#include "data/file_text.h"
#include "data/fixed_width.h"

namespace kirra {

namespace {

constexpr int kCodeOffset = 234;
constexpr std::size_t kCodeWidth = 3;
constexpr int kFirstPrintable = 0x20;
constexpr int kLastByte = 0xFF;

}  // namespace

std::string passwordCode(std::string_view password) {
    std::string digits;
    for (const char byte : alignLeft(toFileText(password), kPasswordLength))
        digits += std::to_string(static_cast<unsigned char>(byte) + kCodeOffset);
    return digits;
}

std::optional<std::string> decodePassword(std::string_view digits) {
    if (digits.size() != kPasswordLength * kCodeWidth) return std::nullopt;
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += kCodeWidth) {
        const std::string_view group = digits.substr(at, kCodeWidth);
        // A leading blank is refused so every group has three real digits; codes below 266 (bytes
        // under 0x20) or above 489 fail.
        const std::optional<long long> code = group.front() == ' ' ? std::nullopt : parseAlignedInteger(group);
        if (!code || *code < kCodeOffset + kFirstPrintable || *code > kCodeOffset + kLastByte) return std::nullopt;
        bytes += static_cast<char>(*code - kCodeOffset);
    }
    std::optional<std::string> password = fromFileText(bytes);
    if (password) *password = std::string(trimRight(*password));
    return password;
}

}  // namespace kirra

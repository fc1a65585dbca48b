/*
 * Small text helpers: splitting a text into lines, reading a line that holds only an unsigned
 * decimal number, and detecting control bytes.
 */
#include "online/text_lines.h"

#include <algorithm>
#include <charconv>

namespace kirra {

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Only one trailing carriage return is removed. "a\r\n" gives "a", and "a\n\nb" gives "a",
        // "", "b".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // An empty text gives no lines at all. "a\n" gives one line, because the loop ends once
        // nothing remains.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<int> plainNumber(std::string_view line) {
    // from_chars would accept a leading minus, so it is rejected here. The end check rejects
    // trailing characters, and an overflow comes back as an error.
    if (line.empty() || line.front() == '-') return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (error != std::errc{} || end != line.data() + line.size()) return std::nullopt;
    return number;
}

bool hasControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // DEL counts along with the bytes below space. Bytes from 0x80 up pass, so Windows-1251
        // letters are allowed.
        return byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace kirra

#include "online/seen_state.h"

#include <charconv>
#include <optional>
#include <vector>

namespace kirra {

namespace {

// The file's lines without their line ends; a file written on Windows ends them with "\r\n".
std::vector<std::string_view> fileLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<int> lineNumber(const std::vector<std::string_view>& lines, std::size_t index) {
    if (index >= lines.size()) return std::nullopt;
    const std::string_view line = lines[index];
    int number = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (error != std::errc{} || end != line.data() + line.size() || number < 0) return std::nullopt;
    return number;
}

bool lineFlag(const std::vector<std::string_view>& lines, std::size_t index) {
    return index < lines.size() && lines[index] == "1";
}

}  // namespace

ChatSeenState readChatSeenState(std::string_view bytes) {
    const std::vector<std::string_view> lines = fileLines(bytes);
    ChatSeenState state;
    state.seenNumber = lineNumber(lines, 0).value_or(state.seenNumber);
    state.newestAtBottom = lineFlag(lines, 1);
    state.openOnNewMessage = lineFlag(lines, 2);
    return state;
}

std::string writeChatSeenState(const ChatSeenState& state) {
    return std::to_string(state.seenNumber) + '\n' + (state.newestAtBottom ? "1\n" : "0\n") +
           (state.openOnNewMessage ? "1\n" : "0\n");
}

int readNewsSeenNumber(std::string_view bytes) { return lineNumber(fileLines(bytes), 0).value_or(0); }

std::string writeNewsSeenNumber(int number) { return std::to_string(number) + '\n'; }

}  // namespace kirra

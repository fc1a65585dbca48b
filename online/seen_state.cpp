/*
 * Reads and writes what the player has seen. The chat state is three lines: a number and two
 * "1"/"0" flags. The news state is one line with a number. Both use the shared textLines splitter.
 */
#include "online/seen_state.h"

#include <optional>
#include <vector>

#include "online/text_lines.h"

namespace kirra {

namespace {

// Written as the program's other text files are, so the files read alike on every platform.
constexpr char kLineEnd[] = "\r\n";

std::optional<int> lineNumber(const std::vector<std::string_view>& lines, std::size_t index) {
    if (index >= lines.size()) return std::nullopt;
    // A line that is missing or does not read as a number gives nullopt, and the caller then keeps
    // its default.
    return plainNumber(lines[index]);
}

bool lineFlag(const std::vector<std::string_view>& lines, std::size_t index) {
    // Only the exact text "1" counts as true; a missing line or any other text reads as false.
    return index < lines.size() && lines[index] == "1";
}

}  // namespace

ChatSeenState readChatSeenState(std::string_view bytes) {
    const std::vector<std::string_view> lines = textLines(bytes);
    ChatSeenState state;
    // The seen number stays at its default of 1 when the first line is absent or unreadable.
    state.seenNumber = lineNumber(lines, 0).value_or(state.seenNumber);
    state.newestAtBottom = lineFlag(lines, 1);
    state.openOnNewMessage = lineFlag(lines, 2);
    return state;
}

std::string writeChatSeenState(const ChatSeenState& state) {
    return std::to_string(state.seenNumber) + kLineEnd + (state.newestAtBottom ? "1" : "0") + kLineEnd +
           (state.openOnNewMessage ? "1" : "0") + kLineEnd;
}

int readNewsSeenNumber(std::string_view bytes) { return lineNumber(textLines(bytes), 0).value_or(0); }

std::string writeNewsSeenNumber(int number) { return std::to_string(number) + kLineEnd; }

}  // namespace kirra

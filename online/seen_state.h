#pragma once

#include <string>
#include <string_view>

namespace kirra {

// What the player has already seen of the chat and the news, kept in two small text files with one
// value per line. Reading never fails: a missing, damaged or out-of-range value takes its default.

struct ChatSeenState {
    int seenNumber = 1;             // the newest chat message seen
    bool newestAtBottom = false;    // the board lists the newest message last
    bool openOnNewMessage = false;  // the chat window opens by itself on a new message

    bool operator==(const ChatSeenState&) const = default;
};

ChatSeenState readChatSeenState(std::string_view bytes);
std::string writeChatSeenState(const ChatSeenState& state);

// The news number last seen; 0 when there is none.
int readNewsSeenNumber(std::string_view bytes);
std::string writeNewsSeenNumber(int number);

}  // namespace kirra

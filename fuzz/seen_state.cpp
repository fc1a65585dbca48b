// What the player has seen of chat and news: the two files read whatever they hold and write back
// what they read; the news page's number stays within its five digits.
#include "fuzz_support.h"
#include "online/news_number.h"
#include "online/seen_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const ChatSeenState chat = readChatSeenState(bytes);
    fuzz::require(readChatSeenState(writeChatSeenState(chat)) == chat);
    const int news = readNewsSeenNumber(bytes);
    fuzz::require(readNewsSeenNumber(writeNewsSeenNumber(news)) == news);
    if (const auto number = newsNumber(bytes)) fuzz::require(*number >= 0 && *number <= 99999);
    return 0;
}

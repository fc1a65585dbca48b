// Chat lines: whatever is typed goes out as name characters only, in a form Windows-1251 can
// carry, and a stored line is shown without its "_".
#include "engine/cp1251.h"
#include "fuzz_support.h"
#include "online/chat_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view typed = fuzz::bytesOf(data, size);
    const std::string sent = sentChatText(typed);
    fuzz::require(sent.find_first_of(" &=") == std::string::npos);
    fuzz::require(utf8ToCp1251(sent).has_value());
    fuzz::require(sentChatText(sent) == sent);
    fuzz::require(shownChatText(typed).find('_') == std::string::npos);
    return 0;
}

#include "reply_text.h"

#include "engine/cp1251.h"
#include "online/segment_fields.h"

namespace kirra::service {

namespace {

std::string joined(const std::vector<std::string>& fields, char separator, bool markEmpty) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += separator;
        text += fields[i].empty() && markEmpty ? std::string("#") : fields[i];
    }
    return text;
}

}  // namespace

std::string finishedReply(std::string_view text) {
    const auto bytes = utf8ToCp1251(text);
    return bytes ? *bytes + '#' : std::string(kRefused);
}

std::string spacedSegment(const std::vector<std::string>& fields) {
    return joined(fields, kFieldSeparator, true);
}

std::string profileSegment(const std::vector<std::string>& fields) {
    return joined(fields, kProfileFieldSeparator, false);
}

}  // namespace kirra::service

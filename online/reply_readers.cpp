/*
 * Cuts the service's plain replies into a status word, a trailing number, a first segment and
 * "$"-started records. Each reader stops at dataEnd, so the reply's last character is never part
 * of the data.
 */
#include "reply_readers.h"

#include <charconv>

namespace kirra {

namespace {

constexpr auto npos = std::string_view::npos;

// The end of a reply's data: its last character is left out.
std::size_t dataEnd(std::string_view reply) {
    // An empty reply has no data; for "$12;" the data ends at index 3, just before ";".
    return reply.empty() ? 0 : reply.size() - 1;
}

std::string textBetween(std::string_view reply, std::size_t begin, std::size_t end) {
    return begin < end ? std::string(reply.substr(begin, end - begin)) : std::string();
}

// From `begin` up to the next `stop`, or up to the reply's data end.
std::size_t segmentEnd(std::string_view reply, std::size_t begin, char stop) {
    const auto at = reply.find(stop, begin);
    const auto end = dataEnd(reply);
    return at == npos || at > end ? end : at;
}

// The next "$" that has room for data behind it.
std::size_t nextRecordStart(std::string_view reply, std::size_t from) {
    const auto at = reply.find('$', from);
    // A "$" at or after the data end starts no record, so a trailing "$" yields nothing.
    return at < dataEnd(reply) ? at : npos;
}

}  // namespace

bool hasMarker(std::string_view reply, std::string_view word) {
    // Without "$", find gives npos and substr keeps the whole reply as the status area.
    return reply.substr(0, reply.find('$')).find(word) != npos;
}

std::optional<int> lastNumber(std::string_view reply) {
    const auto dollar = reply.rfind('$');
    if (dollar == npos) return std::nullopt;
    const auto begin = dollar + 1;
    const auto end = dataEnd(reply);
    auto stop = begin;
    while (stop < end && reply[stop] >= '0' && reply[stop] <= '9') ++stop;
    if (stop == begin) return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(reply.data() + begin, reply.data() + stop, value);
    // Digits beyond the range of int make from_chars report an error, which gives nullopt.
    if (ec != std::errc() || ptr != reply.data() + stop) return std::nullopt;
    return value;
}

std::optional<std::string> firstSegment(std::string_view reply) {
    const auto dollar = reply.find('$');
    if (dollar == npos) return std::nullopt;
    return textBetween(reply, dollar + 1, segmentEnd(reply, dollar + 1, '$'));
}

std::vector<std::string> recordSegments(std::string_view reply, std::size_t max) {
    std::vector<std::string> records;
    for (auto from = nextRecordStart(reply, 0); from != npos && records.size() < max;) {
        const auto end = segmentEnd(reply, from + 1, '*');
        records.push_back(textBetween(reply, from + 1, end));
        // The next search starts at this record's end, so a "$" inside a record's text never
        // starts another record.
        from = nextRecordStart(reply, end);
    }
    return records;
}

bool statisticsAccepted(std::string_view reply) {
    const auto dollar = reply.rfind('$');
    if (dollar == npos) return false;
    const auto text = reply.substr(dollar + 1);
    const auto status = text.substr(0, text.find('#'));
    // For "$ ok#" the status is " ok" and passes; "$ok#" fails because its status "ok" is only two
    // characters long.
    return status.size() >= 3 && status.substr(1, 2) == "ok";
}

}  // namespace kirra

/*
 * Builds and reads the fixed-size frames a table exchanges with players: notices and deals go out,
 * while seat requests and result reports come in. Every function is stateless.
 */
#include "tournament_frames.h"

#include <algorithm>

#include "frame_reassembler.h"
#include "net/peer_messages.h"
#include "online/segment_fields.h"

namespace kirra::tournament {

namespace {

constexpr std::size_t kNumberWidth = 5;

// An all-blank field gives nullopt before readInteger is reached.
std::optional<int> rightAligned(std::string_view field) {
    const auto start = field.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    return readInteger(field.substr(start));
}

}  // namespace

std::string noticeFrame(Notice notice) {
    std::string frame(kFrameSize, '#');
    frame.front() = static_cast<char>(notice);
    frame.back() = '0';
    return frame;
}

// The peer deal message without its five rule letters: the tournament fixes its rules per table.
std::string dealFrame(const Deck& deck) {
    return dealMessageText(deck, Rules{}).substr(0, kDealSize);
}

bool isPrintableFrame(std::string_view frame) {
    // Bytes of 0x80 and above pass; only control bytes and DEL reject a frame.
    return frame.size() == kFrameSize && std::none_of(frame.begin(), frame.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

std::optional<int> connectSeat(std::string_view frame) {
    // Only the prefix is checked, so anything after the seat digit is ignored.
    if (frame.starts_with("connect1")) return 1;
    if (frame.starts_with("connect2")) return 2;
    return std::nullopt;
}

std::optional<int> reportedMargin(std::string_view frame) {
    // The letter plus two five-character fields make eleven characters at least.
    if (frame.size() < 1 + 2 * kNumberWidth || frame.front() != 'o') return std::nullopt;
    const auto first = rightAligned(frame.substr(1, kNumberWidth));
    const auto second = rightAligned(frame.substr(1 + kNumberWidth, kNumberWidth));
    // The fields must cancel: "o   12  -12" gives 12, but "o   12   12" gives nullopt.
    if (!first || !second || *second != -*first) return std::nullopt;
    return *first;
}

}  // namespace kirra::tournament

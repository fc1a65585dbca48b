/*
 * Encodes and decodes the game server's messages. Outgoing texts are padded or cut to one frame
 * that ends in the seat digit. Incoming bytes go through FrameReassembler::feed, which cuts them
 * into whole messages by each message's first byte. readTournamentMessage then turns each whole
 * message into one alternative of TournamentMessage.
 */
#include "online/tournament_frames.h"

#include <algorithm>
#include <cstdio>

namespace kirra {

namespace {

constexpr char kPad = '#';

bool controlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// The first byte alone decides the length: "b" opens a deal of kTournamentDealSize bytes, and any
// other byte opens a 20-byte frame.
std::size_t messageSize(char first) { return first == 'b' ? kTournamentDealSize : kFrameSize; }

std::optional<TournamentMessage> readMove(std::string_view frame) {
    // The peer-link form of the same token: nine characters and a role digit nobody reads.
    std::string peerForm(frame.substr(0, 9));
    peerForm += '1';
    const auto move = parsePeerMove(peerForm);
    if (!move) return std::nullopt;
    return *move;
}

}  // namespace

std::string frameText(std::string_view message, int seat) {
    std::string frame(message.substr(0, kFrameSize));
    // Short messages are padded and long ones lose their tail. For example, "disA" from seat 2
    // becomes "disA", fifteen "#" and then "2", which is 20 bytes.
    frame.resize(kFrameSize, kPad);
    // Only the last decimal digit is kept, so seat 12 would send "2".
    frame.back() = static_cast<char>('0' + seat % 10);
    return frame;
}

std::string connectText(int seat) { return "connect" + std::to_string(seat); }

std::string resultReportText(int result) {
    char text[32];
    // Each number is right-aligned in five characters: a result of 7 gives "o    7   -7". The
    // 32-byte buffer holds two full ints and the terminator.
    std::snprintf(text, sizeof text, "o%5d%5d", result, -result);
    return text;
}

std::string tournamentDealText(const Deck& deck) { return "b" + deckText(deck); }

std::optional<TournamentMessage> readTournamentMessage(std::string_view whole) {
    if (whole.empty()) return std::nullopt;
    if (whole.front() == 'b') {
        if (whole.size() != kTournamentDealSize) return std::nullopt;
        const auto deck = readDeckText(whole.substr(1));
        if (!deck) return std::nullopt;
        return TournamentDeal{*deck};
    }
    // A frame must be exactly 20 bytes, with no control byte anywhere in it, including the seat
    // digit.
    if (whole.size() != kFrameSize || std::any_of(whole.begin(), whole.end(), controlByte)) return std::nullopt;
    switch (whole.front()) {
        case 'h': return readMove(whole);
        case 's': {
            const std::string_view body = whole.substr(1, kFrameSize - 2);
            // Any seat digit other than "2" is read as seat 1.
            const int seat = whole.back() == '2' ? 2 : 1;
            // The body is bytes 1 to 18, leaving out the seat digit. When it holds no "#", the
            // whole body is the text.
            return TournamentChat{std::string(body.substr(0, body.find(kPad))), seat};
        }
        case 'e': return LinkEnded{};
        case 'a': return OpponentLeft{};
        case 'T': return OpponentTimedOut{};
        default: return IgnoredFrame{};
    }
}

std::vector<std::string> FrameReassembler::feed(std::string_view read) {
    buffer_.append(read);
    std::vector<std::string> whole;
    std::size_t at = 0;
    while (at < buffer_.size()) {
        const std::size_t size = messageSize(buffer_[at]);
        // An unfinished message stays in the buffer for the next read. For example, 25 bytes
        // starting with "h" yield one frame and keep 5 bytes.
        if (buffer_.size() - at < size) break;
        whole.push_back(buffer_.substr(at, size));
        at += size;
    }
    // Consumed bytes are erased once, after the loop, rather than once per message.
    buffer_.erase(0, at);
    return whole;
}

}  // namespace kirra

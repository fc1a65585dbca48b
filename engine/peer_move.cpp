/*
 * Converts PeerMove values to and from text. Each kind has a fixed leading token. Discard adds two
 * card codes, Contract adds the contract's decimal digits and Play adds a two-digit slot. The
 * peer-link form pads this to nine characters with '#' and appends a role digit. Parsing reads the
 * fields back and accepts the text only if writing the result reproduces the first nine
 * characters.
 */
#include "peer_move.h"

#include <array>
#include <cstdio>

namespace kirra {

namespace {

struct Token {
    PeerMove::Kind kind;
    std::string_view text;
};

constexpr std::array<Token, 10> kTokens{{
    {PeerMove::Kind::Begin, "hbegin"},
    {PeerMove::Kind::Raise, "htorgy"},
    {PeerMove::Kind::Pass, "htorgn"},
    {PeerMove::Kind::OpenTalon, "hopenp"},
    {PeerMove::Kind::TakeTalon, "htakep"},
    {PeerMove::Kind::Discard, "hsnos"},
    {PeerMove::Kind::Contract, "hnewz"},
    {PeerMove::Kind::StartPlay, "hgame!"},
    {PeerMove::Kind::Play, "hhod"},
    {PeerMove::Kind::Collect, "hslits"},
}};

std::string_view tokenOf(PeerMove::Kind kind) {
    for (const Token& t : kTokens)
        if (t.kind == kind) return t.text;
    return {};
}

std::string twoDigits(int n) {
    char buf[8];
    // Only the last two digits are kept: 7 gives "07", and 123 gives "23".
    std::snprintf(buf, sizeof buf, "%02d", n % 100);
    return buf;
}

std::optional<int> digits(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int n = 0;
    for (char c : text) {
        // Any non-digit rejects the whole field; the fields read here are at most three
        // characters, so the value stays below 1000.
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::string tournamentMoveText(const PeerMove& move) {
    std::string text(tokenOf(move.kind));
    switch (move.kind) {
    case PeerMove::Kind::Discard: text += move.card1.bytes() + move.card2.bytes(); break;
    case PeerMove::Kind::Contract: text += std::to_string(move.contract); break;
    case PeerMove::Kind::Play: text += twoDigits(move.slot); break;
    default: break;
    }
    return text;
}

std::string peerMoveText(const PeerMove& move, int role) {
    std::string text = tournamentMoveText(move);
    // resize cuts longer text and pads shorter text with '#', so "hhod07" becomes "hhod07###".
    text.resize(9, '#');
    // For the role 2 this appends '2', making ten characters in all.
    text += static_cast<char>('0' + role);
    return text;
}

std::optional<PeerMove> parsePeerMove(std::string_view text) {
    // Ten characters are required, nine of move text plus the role digit.
    if (text.size() != 10) return std::nullopt;
    for (const Token& t : kTokens) {
        if (!text.starts_with(t.text)) continue;
        PeerMove move{.kind = t.kind};
        // rest is the field between the token and the role digit; for "hhod07###1" the token has
        // four characters and rest is "07###".
        std::string_view rest = text.substr(t.text.size(), 9 - t.text.size());
        switch (t.kind) {
        case PeerMove::Kind::Discard: {
            auto c1 = CardCode::fromBytes(rest.substr(0, 2));
            auto c2 = CardCode::fromBytes(rest.substr(2, 2));
            if (!c1 || !c2 || c1->isEmpty() || c2->isEmpty()) return std::nullopt;
            move.card1 = *c1;
            move.card2 = *c2;
            break;
        }
        case PeerMove::Kind::Contract: {
            auto n = digits(rest.substr(0, 3));
            if (!n) return std::nullopt;
            move.contract = *n;
            break;
        }
        case PeerMove::Kind::Play: {
            auto n = digits(rest.substr(0, 2));
            if (!n) return std::nullopt;
            move.slot = *n;
            break;
        }
        default: break;
        }
        // Only the form the writer gives: "#" filler, no leading zero in a contract. The last
        // character, the sender's role, is not read: peers may send what they like there.
        if (peerMoveText(move, 1).substr(0, 9) != text.substr(0, 9)) return std::nullopt;
        // The first token the text starts with decides the outcome: a failed field or round-trip
        // check returns nullopt without trying later tokens.
        return move;
    }
    return std::nullopt;
}

}  // namespace kirra

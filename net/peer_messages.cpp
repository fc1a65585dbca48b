/*
 * Builds and reads the texts of the handshake, the deal and the chat line. A handshake is a fixed
 * head followed by the name padded with blanks to kPeerNameWidth, and reading one keeps what
 * follows the head minus its last character. A deal is "b", then the deck as deckText writes it,
 * then five rule characters at kRulesAt. Each reader returns nullopt for any text that is not
 * exactly its layout.
 */
#include "peer_messages.h"

#include <array>

#include "engine/deck_text.h"

namespace kirra {

namespace {

constexpr std::string_view kHelloHead = "qiv6325connect1";
constexpr std::string_view kAnswerHead = "connect2";

// "И" and "Л" in Windows-1251: a rule that is on, a rule that is off.
constexpr char kRuleOn = '\xC8';
constexpr char kRuleOff = '\xCB';

constexpr std::size_t kCardsAt = 1;
constexpr std::size_t kRulesAt = kCardsAt + kDeckTextSize;
// "b", the deck text and five rule characters fill a deal exactly, so once readDealMessage has
// checked the size, readRules always gets five characters.
static_assert(kRulesAt + 5 == kDealMessageSize);

std::string padded(std::string_view name) {
    std::string text(name);
    // Only short names are padded; a longer name goes out whole. For example, "Ann" becomes "Ann"
    // followed by 17 blanks, 20 characters in all.
    if (text.size() < kPeerNameWidth) text.resize(kPeerNameWidth, ' ');
    return text;
}

std::optional<std::string> nameAfter(std::string_view head, std::string_view text) {
    if (!text.starts_with(head)) return std::nullopt;
    const std::string_view name = text.substr(head.size());
    if (name.empty() || name.size() > kPeerNameWidth) return std::nullopt;
    // The last character is dropped, so a padded "Ann" with 17 blanks reads back as "Ann" with 16
    // blanks. The remaining padding is kept.
    return std::string(name.substr(0, name.size() - 1));
}

char ruleLetter(bool on) { return on ? kRuleOn : kRuleOff; }

std::optional<bool> readRuleLetter(char c) {
    if (c == kRuleOn) return true;
    if (c == kRuleOff) return false;
    return std::nullopt;
}

std::optional<int> digit(char c) {
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
}

std::optional<Rules> readRules(std::string_view letters) {
    // Indexes 0 to 4 are read without a size check; the caller passes exactly five characters.
    const auto start500 = readRuleLetter(letters[0]);
    const auto roundTo5 = readRuleLetter(letters[1]);
    const auto bolts = readRuleLetter(letters[2]);
    const auto penalty = digit(letters[3]);
    const auto barrel = readRuleLetter(letters[4]);
    if (!start500 || !roundTo5 || !bolts || !penalty || !barrel) return std::nullopt;
    if (*penalty < 1 || *penalty > 3) return std::nullopt;
    return Rules{.start500 = *start500, .roundTo5 = *roundTo5, .bolts = *bolts,
                 .boltPenalty = *penalty, .barrel = *barrel};
}

}  // namespace

std::string clientHello(std::string_view name) { return std::string(kHelloHead) + padded(name); }

std::string serverAnswer(std::string_view name) { return std::string(kAnswerHead) + padded(name); }

std::optional<std::string> readClientHello(std::string_view text) { return nameAfter(kHelloHead, text); }

std::optional<std::string> readServerAnswer(std::string_view text) { return nameAfter(kAnswerHead, text); }

std::string dealMessageText(const Deck& deck, const Rules& rules) {
    // Only the last decimal digit is written. A penalty outside 1 to 3 is written, but readRules
    // refuses it.
    const char penalty = static_cast<char>('0' + rules.boltPenalty % 10);
    return "b" + deckText(deck) + ruleLetter(rules.start500) + ruleLetter(rules.roundTo5) +
           ruleLetter(rules.bolts) + penalty + ruleLetter(rules.barrel);
}

std::optional<DealMessage> readDealMessage(std::string_view text) {
    if (text.size() != kDealMessageSize || text[0] != 'b') return std::nullopt;
    const auto deck = readDeckText(text.substr(kCardsAt, kDeckTextSize));
    const auto rules = readRules(text.substr(kRulesAt));
    if (!deck || !rules) return std::nullopt;
    return DealMessage{*deck, *rules};
}

// A chat text carries no length; the stream takes the rest of the read as the line.
std::string chatMessageText(std::string_view line) { return "s" + std::string(line); }

}  // namespace kirra

/*
 * Tests the fixed-width texts two peers exchange: the handshake that carries a padded player name,
 * the deal message that spells out a deck, rank values, points and table rules, and the chat line.
 * Each writer is checked against exact bytes, and each reader is checked against the writer's own
 * output. A change on one side therefore shows up as a mismatch on the other. Readers return an
 * empty optional for any text they refuse, and the refusal tests damage one field at a time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/random.h"
#include "net/peer_messages.h"
#include "net_fixtures.h"

namespace kirra {
namespace {

using test::blanks;

TEST(Handshake, TextsCarryTheIdentifierProtocolAndPaddedName) {
    // Names are padded with blanks to twenty bytes, so three letters take seventeen blanks.
    EXPECT_EQ(clientHello("Bob"), "qiv6325connect1Bob" + blanks(17));
    EXPECT_EQ(serverAnswer("Ann"), "connect2Ann" + blanks(17));
    // "Иван" in Windows-1251: four bytes, so sixteen blanks.
    EXPECT_EQ(clientHello("\xC8\xE2\xE0\xED"), "qiv6325connect1\xC8\xE2\xE0\xED" + blanks(16));
    // A name of exactly twenty bytes gets no padding; with the eight bytes of "connect2" the
    // answer is 28 bytes, the size checked next.
    EXPECT_EQ(serverAnswer(std::string(20, 'n')), "connect2" + std::string(20, 'n'));
    EXPECT_EQ(serverAnswer("Ann").size(), kServerAnswerSize);
}

TEST(Handshake, ReadersGiveTheNameWithoutItsLastCharacter) {
    // Of the twenty padded name bytes only nineteen come back: the readers drop the final byte
    // whatever it is.
    EXPECT_EQ(readClientHello(clientHello("Bob")), "Bob" + blanks(16));
    EXPECT_EQ(readServerAnswer(serverAnswer("Ann")), "Ann" + blanks(16));
    // A name sent without padding loses its own last letter.
    EXPECT_EQ(readClientHello("qiv6325connect1Bob"), "Bo");
    EXPECT_EQ(readServerAnswer("connect2" + std::string(20, 'n')), std::string(19, 'n'));
}

TEST(Handshake, ReadersRefuseOtherTexts) {
    const std::string name = "Eve" + blanks(17);
    // Each text breaks one rule: wrong identifier digits, the server's connect number, upper case,
    // no name at all, a 21-byte name, a cut-off identifier, or an empty text.
    for (const std::string& bad : {"qiv9925connect1" + name, "qiv6399connect1" + name,
                                   "qiv6325connect2" + name, "QIV6325connect1" + name,
                                   std::string("qiv6325connect1"), "qiv6325connect1" + name + "x",
                                   std::string("qiv63"), std::string()})
        EXPECT_FALSE(readClientHello(bad).has_value()) << bad;
    // The answer must start exactly with "connect2", carry a name, and keep that name within
    // twenty bytes.
    for (const std::string& bad : {"connect1" + name, std::string("connect2"), "connect2" + name + "x",
                                   "xconnect2" + name, std::string()})
        EXPECT_FALSE(readServerAnswer(bad).has_value()) << bad;
}

// Four cards of one rank, one for each suit byte, written as rank-then-suit pairs: eight bytes in
// all.
std::string fourSuits(char rank) { return {rank, '\xF7', rank, '\xE1', rank, '\xEA', rank, '\xEF'}; }

TEST(DealMessage, LayoutOfCardsValuesPointsAndRules) {
    // The layout is "b", 24 two-byte cards, one rank-value digit per card, two point digits per
    // card, then five rule characters: 1 + 48 + 24 + 48 + 5 = 126 bytes, the size checked below.
    const std::string body = "b" + fourSuits('9') + fourSuits('1') + fourSuits('\xC2') + fourSuits('\xC4') +
                             fourSuits('\xCA') + fourSuits('\xD2') + "111155552222333344446666" +
                             "000000001010101002020202030303030404040411111111";
    struct Row {
        Rules rules;
        std::string letters;  // И is 0xC8, Л is 0xCB
    };
    // Rule characters follow the field order start500, roundTo5, bolts, boltPenalty, barrel, with
    // И for true, Л for false and the penalty as a digit, so the first row reads Л И И 2 И.
    const Row rows[] = {
        {{.start500 = false, .roundTo5 = true, .bolts = true, .boltPenalty = 2, .barrel = true},
         "\xCB\xC8\xC8" "2" "\xC8"},
        {{.start500 = true, .roundTo5 = false, .bolts = false, .boltPenalty = 3, .barrel = false},
         "\xC8\xCB\xCB" "3" "\xCB"},
        {{.start500 = false, .roundTo5 = false, .bolts = true, .boltPenalty = 1, .barrel = false},
         "\xCB\xCB\xC8" "1" "\xCB"},
    };
    for (const Row& r : rows) {
        const std::string text = dealMessageText(test::orderedDeck(), r.rules);
        EXPECT_EQ(text, body + r.letters);
        EXPECT_EQ(text.size(), kDealMessageSize);
        // Reading the text back must give the same deck and rules, which ties the reader to the
        // writer's layout.
        EXPECT_EQ(readDealMessage(text), (DealMessage{test::orderedDeck(), r.rules}));
    }
}

TEST(DealMessage, ShuffledDecksReadBack) {
    Random random(7);
    // Twenty shuffled decks with default rules cover card orders that the fixed ordered deck does
    // not.
    for (int i = 0; i < 20; ++i) {
        const Deck deck = shuffleDeck(random);
        EXPECT_EQ(readDealMessage(dealMessageText(deck, Rules{})), (DealMessage{deck, Rules{}}));
    }
}

TEST(DealMessage, DamagedMessagesAreRefused) {
    const std::string good = dealMessageText(test::orderedDeck(), Rules{});
    // Offsets: cards from 1, rank values from 49, points from 73, rules from 121.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"one byte short", [](std::string& t) { t.pop_back(); }},
        {"one byte long", [](std::string& t) { t += 'x'; }},
        {"not a deal", [](std::string& t) { t[0] = 's'; }},
        {"no such suit", [](std::string& t) { t[2] = '\xF8'; }},
        {"empty slot", [](std::string& t) { t.replace(1, 2, "##"); }},
        {"a card twice with its own value and points",
         [](std::string& t) {
             // Copies the first card into the second slot together with its rank value and points,
             // so the duplicate card alone must cause the refusal.
             t.replace(3, 2, t.substr(1, 2));
             t[50] = t[49];
             t.replace(75, 2, t.substr(73, 2));
         }},
        {"rank value of another card", [](std::string& t) { t[49] = '2'; }},
        {"rank value not a digit", [](std::string& t) { t[49] = 'x'; }},
        {"points of another card", [](std::string& t) { t.replace(73, 2, "02"); }},
        {"points not digits", [](std::string& t) { t[74] = ' '; }},
        {"rule letter", [](std::string& t) { t[121] = 'Y'; }},
        {"penalty 0", [](std::string& t) { t[124] = '0'; }},
        {"penalty 4", [](std::string& t) { t[124] = '4'; }},
        {"penalty letter", [](std::string& t) { t[124] = '\xC8'; }},
        {"small letter", [](std::string& t) { t[125] = '\xE8'; }},
    };
    // The undamaged text must read first, so each refusal below comes from its one damage.
    ASSERT_TRUE(readDealMessage(good).has_value());
    for (const auto& [what, damage] : damages) {
        // Each damage starts from a fresh copy, so damages never add up.
        std::string text = good;
        damage(text);
        EXPECT_FALSE(readDealMessage(text).has_value()) << what;
    }
}

TEST(ChatMessage, IsTheLineBehindAnS) {
    // The line is sent unchanged behind a single "s", even non-ASCII bytes, and an empty line is
    // just "s".
    EXPECT_EQ(chatMessageText("Hi there"), "sHi there");
    EXPECT_EQ(chatMessageText("\xCF\xF0\xE8"), "s\xCF\xF0\xE8");
    EXPECT_EQ(chatMessageText(""), "s");
}

}  // namespace
}  // namespace kirra

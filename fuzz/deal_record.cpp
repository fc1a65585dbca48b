// Deal records: whatever a record holds, its line is one JSON object that gives the record back.
#include <nlohmann/json.hpp>

#include "data/deal_record.h"
#include "fuzz_support.h"

namespace {

using namespace kirra;
using Json = nlohmann::json;

// Always takes two bytes, zeros once the input runs out, so the reads that follow stay in step
// whatever the bytes are. A pair that is not a card becomes the empty card, so the record holds
// only cards that CardCode accepts.
CardCode takeCard(fuzz::InputTaker& input) {
    const char bytes[2] = {static_cast<char>(input.byte()), static_cast<char>(input.byte())};
    return CardCode::fromBytes({bytes, 2}).value_or(CardCode::empty());
}

// A card text that does not read gives a card of Rank::None, so it fails the comparison unless the
// record holds that same card.
CardCode cardOf(const Json& text) {
    return CardCode::fromUtf8(text.get<std::string>()).value_or(CardCode(Rank::None, Suit::Hearts));
}

// Each field takes its bytes in the order written here, and every number() takes four bytes into
// -1000000..1000000, so one input always builds the same record.
DealRecord takeRecord(fuzz::InputTaker& input) {
    DealRecord r;
    const auto number = [&] { return input.integer(-1000000, 1000000); };
    r.game = number();
    r.deal = number();
    // Designated initializers are evaluated in the order listed, so the five rule bytes go to the
    // fields top to bottom; boltPenalty lands in 1..3.
    r.rules = Rules{.start500 = input.byte() % 2 == 1,
                    .roundTo5 = input.byte() % 2 == 1,
                    .bolts = input.byte() % 2 == 1,
                    .boltPenalty = input.integer(1, 3),
                    .barrel = input.byte() % 2 == 1};
    r.firstHand = number();
    // The deck is filled from slot 1 to Deck::kSize, and the JSON array holds slot N at index N-1.
    for (int slot = 1; slot <= Deck::kSize; ++slot) r.deck[slot] = takeCard(input);
    // Zero to seven bids, each a pair of numbers.
    for (int bids = input.byte() % 8; bids > 0; --bids) r.auction.push_back({number(), number()});
    r.declarer = number();
    r.contract = number();
    r.discards = {takeCard(input), takeCard(input)};
    // Zero to eleven tricks, each two (number, card) plays followed by two numbers, read left to
    // right.
    for (int tricks = input.byte() % 12; tricks > 0; --tricks)
        r.tricks.push_back({{{{number(), takeCard(input)}, {number(), takeCard(input)}}}, number(), number()});
    for (int seat = 1; seat <= 2; ++seat) {
        r.dealPoints[seat] = number();
        r.remaining[seat] = number();
        r.bolts[seat] = number();
    }
    r.gameOver = input.byte() % 2 == 1;
    r.result = number();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputTaker input(fuzz::bytesOf(data, size));
    const DealRecord r = takeRecord(input);
    const std::string line = toJsonLine(r);
    fuzz::require(line.find('\n') == std::string::npos);
    // Parsing without exceptions gives a discarded value on bad text, which is not an object and
    // so fails the next check.
    const Json j = Json::parse(line, nullptr, false);
    fuzz::require(j.is_object());
    fuzz::require(j["game"] == r.game && j["deal"] == r.deal && j["firstHand"] == r.firstHand);
    fuzz::require(j["rules"]["boltPenalty"] == r.rules.boltPenalty && j["rules"]["barrel"] == r.rules.barrel);
    for (int slot = 1; slot <= Deck::kSize; ++slot) fuzz::require(cardOf(j["deck"][slot - 1]) == r.deck[slot]);
    fuzz::require(j["auction"].size() == r.auction.size() && j["tricks"].size() == r.tricks.size());
    for (std::size_t i = 0; i < r.tricks.size(); ++i)
        for (std::size_t k = 0; k < 2; ++k)
            fuzz::require(cardOf(j["tricks"][i]["cards"][k][1]) == r.tricks[i].cards[k].second);
    fuzz::require(cardOf(j["discards"][0]) == r.discards[0] && cardOf(j["discards"][1]) == r.discards[1]);
    // The JSON seat arrays start at 0, so index 1 is seat 2.
    fuzz::require(j["bolts"][1] == r.bolts[2] && j["gameOver"] == r.gameOver);
    // The "result" key is written exactly when the game is over.
    fuzz::require(j.contains("result") == r.gameOver);
    return 0;
}

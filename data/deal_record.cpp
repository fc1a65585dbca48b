/*
 * Converts deal records to and from one-line JSON, turns a record into the engine moves that
 * replay it, and builds records live from engine steps. DealRecorder::observe starts a new record
 * when a deal starts and collects bids, passes and marriages from bubble effects. It appends each
 * trick as that trick closes, and returns the completed record on the step that scores the deal.
 * toJsonLine and dealRecordFromJson use the same keys. When reading, a missing key, a seat other
 * than 1 or 2, a bad card, or a wrong count or deck makes the result none.
 */
#include "data/deal_record.h"

#include <nlohmann/json.hpp>

#include "engine/scoring.h"

namespace kirra {

namespace {

using Json = nlohmann::ordered_json;

// Only entries 1 and 2 are written, one per seat.
Json perSeat(const PerSeat<int>& v) { return Json::array({v[1], v[2]}); }

// The deck with seat 1's ten cards first, as the record tells it: a program that receives its
// deals holds the sender's order, in which its own seat's cards come first.
Deck seatOrderedDeck(const GameState& s) {
    // When the card in deck slot 1 lies in seat 2's hand, slots 1..10 are swapped with 11..20 so
    // the record starts with seat 1's ten cards. Otherwise the deck is copied unchanged.
    if (!s.hands[2].holds(s.deck[1])) return s.deck;
    Deck mirrored = s.deck;
    for (int slot = 1; slot <= 10; ++slot) std::swap(mirrored[slot], mirrored[slot + 10]);
    return mirrored;
}

int seatOf(const Json& j) {
    const int seat = j.get<int>();
    // Any other seat throws out_of_range, which dealRecordFromJson turns into none.
    if (seat != 1 && seat != 2) throw std::out_of_range("seat");
    return seat;
}

CardCode cardOf(const Json& j) {
    const auto card = CardCode::fromUtf8(j.get<std::string>());
    // A card that does not parse, or that parses as empty, throws in the same way.
    if (!card || card->isEmpty()) throw std::out_of_range("card");
    return *card;
}

PerSeat<int> perSeatOf(const Json& j) {
    // Exactly two values are required, one per seat.
    if (j.size() != 2) throw std::out_of_range("pair");
    return {{j[0].get<int>(), j[1].get<int>()}};
}

}  // namespace

std::optional<DealRecord> dealRecordFromJson(std::string_view line) {
    try {
        const Json j = Json::parse(line);
        DealRecord r;
        r.game = j.at("game").get<int>();
        r.deal = j.at("deal").get<int>();
        const Json& rules = j.at("rules");
        r.rules = Rules{.start500 = rules.at("start500").get<bool>(), .roundTo5 = rules.at("roundTo5").get<bool>(),
                        .bolts = rules.at("bolts").get<bool>(), .boltPenalty = rules.at("boltPenalty").get<int>(),
                        .barrel = rules.at("barrel").get<bool>()};
        r.firstHand = seatOf(j.at("firstHand"));
        const Json& deck = j.at("deck");
        // A deck of the wrong length, or one that isComplete rejects, gives none without throwing.
        if (deck.size() != Deck::kSize) return std::nullopt;
        for (int slot = 1; slot <= Deck::kSize; ++slot) r.deck[slot] = cardOf(deck[static_cast<std::size_t>(slot - 1)]);
        if (!r.deck.isComplete()) return std::nullopt;
        // Each bid is a [seat, bid] pair, and bid 0 stands for a pass.
        for (const Json& bid : j.at("auction")) r.auction.push_back({seatOf(bid.at(0)), bid.at(1).get<int>()});
        r.declarer = seatOf(j.at("declarer"));
        r.contract = j.at("contract").get<int>();
        r.discards = {cardOf(j.at("discards").at(0)), cardOf(j.at("discards").at(1))};
        for (const Json& t : j.at("tricks")) {
            const Json& cards = t.at("cards");
            r.tricks.push_back({.cards = {{{seatOf(cards.at(0).at(0)), cardOf(cards.at(0).at(1))},
                                           {seatOf(cards.at(1).at(0)), cardOf(cards.at(1).at(1))}}},
                                .marriage = t.at("marriage").get<int>(),
                                .winner = seatOf(t.at("winner"))});
        }
        r.dealPoints = perSeatOf(j.at("dealPoints"));
        r.remaining = perSeatOf(j.at("remaining"));
        r.bolts = perSeatOf(j.at("bolts"));
        r.gameOver = j.at("gameOver").get<bool>();
        // result is read only for a finished game. Otherwise it stays 0, matching toJsonLine,
        // which writes it only then.
        if (r.gameOver) r.result = j.at("result").get<int>();
        return r;
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Rebuilds the steps in play order. First comes deal 1, then the start of the round, then one Pass
// or Raise per bid, carrying only the seat and not the amount. Next come talon open and take, the
// declarer's discard with the contract, the contract and the start of play. Finally each trick
// adds its two plays followed by Collect. The lambda copies the record's rules into every move.
std::vector<GameMove> dealMoves(const DealRecord& r) {
    using Kind = GameMove::Kind;
    const auto move = [&r](GameMove m) {
        m.rules = r.rules;
        return m;
    };
    std::vector<GameMove> moves{move({.kind = Kind::Deal, .number = 1, .deck = r.deck}),
                                move({.kind = Kind::StartRound})};
    for (auto [seat, bid] : r.auction) moves.push_back(move({.kind = bid == 0 ? Kind::Pass : Kind::Raise, .seat = seat}));
    for (Kind kind : {Kind::OpenTalon, Kind::TakeTalon}) moves.push_back(move({.kind = kind}));
    moves.push_back(move({.kind = Kind::Discard, .seat = r.declarer, .number = r.contract,
                          .card1 = r.discards[0], .card2 = r.discards[1]}));
    moves.push_back(move({.kind = Kind::Contract, .number = r.contract}));
    moves.push_back(move({.kind = Kind::StartPlay}));
    for (const TrickRecord& t : r.tricks) {
        for (const auto& [seat, card] : t.cards) moves.push_back(move({.kind = Kind::Play, .seat = seat, .card1 = card}));
        moves.push_back(move({.kind = Kind::Collect}));
    }
    return moves;
}

std::string toJsonLine(const DealRecord& r) {
    Json deck = Json::array();
    for (int slot = 1; slot <= Deck::kSize; ++slot) deck.push_back(r.deck[slot].utf8());
    Json auction = Json::array();
    for (auto [seat, bid] : r.auction) auction.push_back({seat, bid});
    Json tricks = Json::array();
    for (const TrickRecord& t : r.tricks) {
        Json cards = Json::array();
        for (const auto& [seat, card] : t.cards) cards.push_back({seat, card.utf8()});
        tricks.push_back({{"cards", cards}, {"marriage", t.marriage}, {"winner", t.winner}});
    }
    Json j = {
        {"game", r.game},
        {"deal", r.deal},
        {"rules",
         {{"start500", r.rules.start500},
          {"roundTo5", r.rules.roundTo5},
          {"bolts", r.rules.bolts},
          {"barrel", r.rules.barrel},
          {"boltPenalty", r.rules.boltPenalty}}},
        {"firstHand", r.firstHand},
        {"deck", deck},
        {"auction", auction},
        {"declarer", r.declarer},
        {"contract", r.contract},
        {"discards", {r.discards[0].utf8(), r.discards[1].utf8()}},
        {"tricks", tricks},
        {"dealPoints", perSeat(r.dealPoints)},
        {"remaining", perSeat(r.remaining)},
        {"bolts", perSeat(r.bolts)},
        {"gameOver", r.gameOver},
    };
    if (r.gameOver) j["result"] = r.result;
    // dump() without indentation writes the whole object on one line, because control characters
    // inside strings are escaped.
    return j.dump();
}

std::optional<DealRecord> DealRecorder::observe(Phase before, const Effects& effects,
                                                const GameState& s, const Rules& rules) {
    // A deal starts when startPending is 1 and the step began with no game or a finished deal.
    // Resetting current_ here keeps the previous deal's bids and tricks out of the new record.
    const bool newDeal = s.startPending == 1 && (before == Phase::NoGame || before == Phase::DealOver);
    if (newDeal) {
        current_ = DealRecord{.game = game_, .deal = s.dealNumber, .rules = rules,
                              .firstHand = s.firstHand, .deck = seatOrderedDeck(s)};
        pendingMarriage_ = 0;
    }
    const bool bidding = before == Phase::BidSeat1 || before == Phase::BidSeat2;
    // Bid and pass bubbles are recorded only when the step began in a bidding phase. A marriage
    // bubble is kept in pendingMarriage_ until the trick that follows closes.
    for (const Effect& e : effects) {
        const auto* bubble = std::get_if<fx::Bubble>(&e);
        if (!bubble) continue;
        if (bidding && bubble->text == fx::Bubble::Text::Bid)
            current_.auction.push_back({bubble->seat, bubble->bid});
        if (bidding && bubble->text == fx::Bubble::Text::Pass) current_.auction.push_back({bubble->seat, 0});
        if (bubble->text == fx::Bubble::Text::Marriage) pendingMarriage_ = marriageValue(bubble->suit);
    }
    // A trick is recorded once, on the step that enters TrickDone. The leader played trickCards[0]
    // and the other seat trickCards[1], and s.leader after the trick is taken as its winner.
    if (s.phase == Phase::TrickDone && before != Phase::TrickDone) {
        current_.tricks.push_back({.cards = {{{s.trickLeader, s.trickCards[0]},
                                             {otherSeat(s.trickLeader), s.trickCards[1]}}},
                                   .marriage = pendingMarriage_,
                                   .winner = s.leader});
        pendingMarriage_ = 0;
    }
    // A step that leaves TrickDone for DealOver or GameOver completes the deal. Only then are the
    // contract, discards and scores copied in and the record returned; every other step returns
    // none.
    const bool scored = before == Phase::TrickDone &&
                        (s.phase == Phase::DealOver || s.phase == Phase::GameOver);
    if (!scored) return std::nullopt;
    current_.declarer = s.declarer;
    current_.contract = s.contract;
    current_.discards = s.discards;
    current_.dealPoints = s.dealPoints;
    current_.remaining = s.remaining;
    current_.bolts = s.bolts;
    current_.gameOver = s.gameOver;
    current_.result = s.gameOver ? finalMargins(s.remaining)[2] : 0;
    return current_;
}

}  // namespace kirra

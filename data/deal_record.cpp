#include "data/deal_record.h"

#include <nlohmann/json.hpp>

#include "engine/scoring.h"

namespace kirra {

namespace {

using Json = nlohmann::ordered_json;

Json perSeat(const PerSeat<int>& v) { return Json::array({v[1], v[2]}); }

// The deck with seat 1's ten cards first, as the record tells it: a program that receives its
// deals holds the sender's order, in which its own seat's cards come first.
Deck seatOrderedDeck(const GameState& s) {
    if (!s.hands[2].holds(s.deck[1])) return s.deck;
    Deck mirrored = s.deck;
    for (int slot = 1; slot <= 10; ++slot) std::swap(mirrored[slot], mirrored[slot + 10]);
    return mirrored;
}

}  // namespace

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
    return j.dump();
}

std::optional<DealRecord> DealRecorder::observe(Phase before, const Effects& effects,
                                                const GameState& s, const Rules& rules) {
    const bool newDeal = s.startPending == 1 && (before == Phase::NoGame || before == Phase::DealOver);
    if (newDeal) {
        current_ = DealRecord{.game = game_, .deal = s.dealNumber, .rules = rules,
                              .firstHand = s.firstHand, .deck = seatOrderedDeck(s)};
        pendingMarriage_ = 0;
    }
    const bool bidding = before == Phase::BidSeat1 || before == Phase::BidSeat2;
    for (const Effect& e : effects) {
        const auto* bubble = std::get_if<fx::Bubble>(&e);
        if (!bubble) continue;
        if (bidding && bubble->text == fx::Bubble::Text::Bid)
            current_.auction.push_back({bubble->seat, bubble->bid});
        if (bidding && bubble->text == fx::Bubble::Text::Pass) current_.auction.push_back({bubble->seat, 0});
        if (bubble->text == fx::Bubble::Text::Marriage) pendingMarriage_ = marriageValue(bubble->suit);
    }
    if (s.phase == Phase::TrickDone && before != Phase::TrickDone) {
        current_.tricks.push_back({.cards = {{{s.trickLeader, s.trickCards[0]},
                                             {otherSeat(s.trickLeader), s.trickCards[1]}}},
                                   .marriage = pendingMarriage_,
                                   .winner = s.leader});
        pendingMarriage_ = 0;
    }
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

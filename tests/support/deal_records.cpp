/*
 * Reads deal records stored one JSON object per line, and turns one record into the same deal as
 * the other seat sees it. mirroredDeal swaps seats 1 and 2 wherever a seat number appears, swaps
 * the two-element per-seat arrays, and negates the result when there is one.
 */
#include "deal_records.h"

#include <fstream>
#include <string>

namespace kirra {

namespace {

using Json = nlohmann::json;

// Seats are 1 and 2, so 3 minus a seat swaps them: 1 gives 2, and 2 gives 1.
int otherSeat(const Json& seat) { return 3 - seat.get<int>(); }

}  // namespace

std::vector<Json> readDealRecords(const QString& path) {
    std::vector<Json> records;
    std::ifstream in(path.toStdString());
    for (std::string line; std::getline(in, line);) records.push_back(Json::parse(line));
    return records;
}

Json mirroredDeal(Json r) {
    // The new deck takes cards 10–19, then 0–9, then 20–23, so the two blocks of ten change places
    // and any card after 23 is dropped.
    Json deck = Json::array();
    for (int i : {10, 0, 20})
        for (int k = 0; k < (i == 20 ? 4 : 10); ++k) deck.push_back(r["deck"][i + k]);
    r["deck"] = deck;
    r["firstHand"] = otherSeat(r["firstHand"]);
    r["declarer"] = otherSeat(r["declarer"]);
    for (Json& bid : r["auction"]) bid[0] = otherSeat(bid[0]);
    for (Json& trick : r["tricks"]) {
        for (Json& card : trick["cards"]) card[0] = otherSeat(card[0]);
        trick["winner"] = otherSeat(trick["winner"]);
    }
    for (const char* field : {"dealPoints", "remaining", "bolts"}) r[field] = Json::array({r[field][1], r[field][0]});
    if (r.contains("result")) r["result"] = -r["result"].get<int>();
    return r;
}

}  // namespace kirra

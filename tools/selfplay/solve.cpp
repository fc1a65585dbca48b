/*
 * Reads search positions, one JSON object per line, checks them and runs the play search on each.
 * parsePosition builds a SearchPosition from the hands (readHand), the led card, the counts
 * (readCount) and the trump (readTrump). isPlayable then rejects repeated cards and hand sizes the
 * play cannot reach. A missing key or a value of the wrong type becomes the JSON library's
 * exception message. solvePositions clears the memo before each search so no result depends on
 * earlier lines, and only the searches are timed.
 */
#include "solve.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "ai/search_memo.h"

namespace kirra::selfplay {

namespace {

using Json = nlohmann::json;

std::optional<std::array<CardCode, 10>> readHand(const Json& j) {
    // Exactly ten entries. Empty slots are codes that read as empty cards, and this function
    // accepts them.
    if (!j.is_array() || j.size() != 10) return std::nullopt;
    std::array<CardCode, 10> hand{};
    for (std::size_t i = 0; i < 10; ++i) {
        if (!j[i].is_string()) return std::nullopt;
        auto card = CardCode::fromUtf8(j[i].get<std::string>());
        if (!card) return std::nullopt;
        hand[i] = *card;
    }
    return hand;
}

// "#" means no trump. Any other text is read as the suit of a nine, so it is valid only where "9"
// followed by it is a card code of a real card.
std::optional<Suit> readTrump(const std::string& text) {
    if (text == "#") return Suit::None;
    auto card = CardCode::fromUtf8("9" + text);
    if (!card || card->isEmpty()) return std::nullopt;
    return card->suit();
}

// A whole number within what a deal can hold; a fraction or a number beyond an int would not
// convert (nlohmann's get<int> of 1e24 is undefined), and the search adds to it.
std::optional<int> readCount(const Json& value) {
    // Floating-point values fail here even when whole, so 5.0 is rejected.
    if (!value.is_number_integer()) return std::nullopt;
    constexpr std::int64_t kLimit = 1000;
    // Unsigned and signed JSON integers are checked separately so the bounds 0..1000 are tested
    // without converting a large unsigned value to a negative int64.
    const bool within = value.is_number_unsigned() ? value.get<std::uint64_t>() <= kLimit
                                                   : value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= kLimit;
    if (!within) return std::nullopt;
    return static_cast<int>(value.get<std::int64_t>());
}

// Distinct cards, and hands of the sizes the play allows: equal when the mover leads, one card
// fewer for the other side when it has led.
bool isPlayable(const SearchPosition& p) {
    std::vector<CardCode> seen;
    int mover = 0, other = 0;
    // Counts the non-empty cards of each hand while collecting all cards for the duplicate check.
    for (CardCode c : p.mover) mover += !c.isEmpty(), seen.push_back(c);
    for (CardCode c : p.other) other += !c.isEmpty(), seen.push_back(c);
    seen.push_back(p.led);
    // Empty slots are dropped first so that several empty slots do not count as repeated cards.
    std::erase_if(seen, [](CardCode c) { return c.isEmpty(); });
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j)
            if (seen[i] == seen[j]) return false;
    // With a led card the other side has already played: a mover with 5 cards needs the other with
    // 4. Without one both need 5.
    const int expectedOther = p.led.isEmpty() ? mover : mover - 1;
    return mover >= 1 && other == expectedOther;
}

}  // namespace

std::optional<SearchPosition> parsePosition(std::string_view line, std::string& error) {
    // Parses without exceptions, so bad JSON comes back as a discarded value instead of throwing.
    const Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    try {
        SearchPosition p;
        auto mover = readHand(j.at("mover"));
        auto other = readHand(j.at("other"));
        if (!mover || !other) {
            error = "mover and other must be ten card codes";
            return std::nullopt;
        }
        p.mover = *mover;
        p.other = *other;
        // An empty table means the mover leads, and p.led is left as constructed.
        const std::string table = j.at("table").get<std::string>();
        if (!table.empty()) {
            auto led = CardCode::fromUtf8(table);
            if (!led || led->isEmpty()) {
                error = "table is not a card";
                return std::nullopt;
            }
            p.led = *led;
        }
        const auto role = readCount(j.at("moverRole"));
        const auto moverPoints = readCount(j.at("moverPoints"));
        const auto otherPoints = readCount(j.at("otherPoints"));
        const auto contract = readCount(j.at("contract"));
        if (!role || !moverPoints || !otherPoints || !contract) {
            error = "moverRole, moverPoints, otherPoints and contract must be whole numbers from 0 to 1000";
            return std::nullopt;
        }
        p.moverRole = *role;
        p.moverPoints = *moverPoints;
        p.otherPoints = *otherPoints;
        p.contract = *contract;
        auto trump = readTrump(j.at("trump").get<std::string>());
        // readCount lets moverRole be up to 1000, so only 1 and 2 are accepted here.
        if (!trump || (p.moverRole != 1 && p.moverRole != 2)) {
            error = "bad trump or moverRole";
            return std::nullopt;
        }
        p.trump = *trump;
        p.earlyA = j.at("earlyA").get<bool>();
        p.earlyB = j.at("earlyB").get<bool>();
        if (!isPlayable(p)) {
            error = "the cards do not make a position of the play";
            return std::nullopt;
        }
        return p;
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::string resultJson(const SearchResult& r) {
    // The output has the per-slot values, the chosen slot and the node count.
    return Json{{"values", r.slotValues}, {"slot", r.slot}, {"nodes", r.nodes}}.dump();
}

int solvePositions(std::istream& in, std::ostream& out, std::ostream& errors) {
    SearchMemo memo;
    std::chrono::duration<double, std::milli> total{0};
    int bad = 0, lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Blank or whitespace-only lines are skipped and not counted as bad, but they still
        // advance lineNumber so error line numbers match the input.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string error;
        auto position = parsePosition(line, error);
        if (!position) {
            errors << "line " << lineNumber << ": " << error << "\n";
            ++bad;
            continue;
        }
        memo.clear();
        const auto start = std::chrono::steady_clock::now();
        const SearchResult result = searchPlay(*position, memo);
        total += std::chrono::steady_clock::now() - start;
        out << resultJson(result) << "\n";
    }
    // Printed once after all lines, after the last result.
    out << "Total search time: " << total.count() << " ms\n";
    // The caller turns any nonzero count into exit code 1.
    return bad;
}

}  // namespace kirra::selfplay

/*
 * Writes and reads the game journal's lines and replays a journal into a game. Each payload is
 * sealed with eight hex digits of its sum. readJournal checks that seal with unsealed, reads the
 * first payload with readStart and each later one with readMove. A move line is a kind word from
 * kWords, the five-character rules text, then the fields fieldsOf lists for that kind, so
 * journalMoveLine and readMove both depend on that table. rebuildGame feeds the moves to a
 * MoveReplay in order and gathers the effects of each.
 */
#include "data/game_journal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "data/text_split.h"

namespace kirra {

namespace {

using Kind = GameMove::Kind;

constexpr std::string_view kStartWord = "kirra-journal";
constexpr std::string_view kVersion = "1";
constexpr std::size_t kSumDigits = 8;

constexpr std::array<std::pair<Kind, std::string_view>, 13> kWords{{
    {Kind::Deal, "deal"},           {Kind::StartRound, "start"},    {Kind::Raise, "raise"},
    {Kind::Pass, "pass"},           {Kind::OpenTalon, "open"},      {Kind::TakeTalon, "take"},
    {Kind::Mark, "mark"},           {Kind::Discard, "discard"},     {Kind::Contract, "contract"},
    {Kind::StartPlay, "play-start"}, {Kind::Play, "play"},          {Kind::Collect, "collect"},
    {Kind::SumUp, "sum-up"},
}};

std::uint32_t lineSum(std::string_view text) {
    std::uint32_t sum = 2166136261u;  // FNV-1a
    for (unsigned char c : text) sum = (sum ^ c) * 16777619u;
    return sum;
}

std::string sealed(const std::string& payload) {
    char sum[kSumDigits + 1];
    std::snprintf(sum, sizeof sum, "%08x", lineSum(payload));
    // The closing '\n' is what readJournal looks for to tell a whole line from a torn one.
    return payload + ' ' + sum + '\n';
}

// The payload of a whole line whose checksum holds.
std::optional<std::string_view> unsealed(std::string_view line) {
    // The shortest line is one payload byte, a blank and eight digits, as in "x 1234abcd"; the
    // blank must sit right before the digits.
    if (line.size() < kSumDigits + 2 || line[line.size() - kSumDigits - 1] != ' ') return std::nullopt;
    const std::string_view payload = line.substr(0, line.size() - kSumDigits - 1);
    std::uint32_t sum = 0;
    const char* end = line.data() + line.size();
    const auto [at, error] = std::from_chars(end - kSumDigits, end, sum, 16);
    if (error != std::errc() || at != end || sum != lineSum(payload)) return std::nullopt;
    return payload;
}

std::string hexText(std::string_view text) {
    // An empty text becomes "-" so no field is empty and the blank-separated count holds; other
    // bytes become two lowercase hex digits each, "ab" giving "6162", so a name with blanks cannot
    // split the line.
    if (text.empty()) return "-";
    std::string out;
    char pair[3];
    for (unsigned char c : text) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        out += pair;
    }
    return out;
}

std::optional<std::string> fromHexText(std::string_view hex) {
    if (hex == "-") return std::string();
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [at, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || at != hex.data() + i + 2) return std::nullopt;
        out += static_cast<char>(value);
    }
    return out;
}

template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || at != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string rulesText(const Rules& r) {
    // Four flags as '1' or '0' in the order start500, roundTo5, bolts, barrel, then the bolt
    // penalty as one digit.
    return std::string{r.start500 ? '1' : '0', r.roundTo5 ? '1' : '0', r.bolts ? '1' : '0', r.barrel ? '1' : '0',
                       static_cast<char>('0' + r.boltPenalty)};
}

std::optional<Rules> readRules(std::string_view text) {
    // find_first_not_of must find nothing before index 4, so the first four characters are '0' or
    // '1'; the fifth is a penalty from 1 to 3.
    if (text.size() != 5 || text.find_first_not_of("01", 0) < 4 || text[4] < '1' || text[4] > '3') return std::nullopt;
    return Rules{.start500 = text[0] == '1', .roundTo5 = text[1] == '1', .bolts = text[2] == '1',
                 .boltPenalty = text[4] - '0', .barrel = text[3] == '1'};
}

std::optional<CardCode> readCard(std::string_view text) {
    const auto card = CardCode::fromUtf8(text);
    if (!card || card->isEmpty()) return std::nullopt;
    return card;
}

std::string deckField(const Deck& deck) {
    std::string out;
    for (int slot = 1; slot <= Deck::kSize; ++slot) out += (slot > 1 ? "," : "") + deck[slot].utf8();
    return out;
}

std::optional<Deck> readDeck(std::string_view text) {
    const auto cards = splitText(text, ',');
    if (cards.size() != Deck::kSize) return std::nullopt;
    Deck deck;
    for (int slot = 1; slot <= Deck::kSize; ++slot) {
        const auto card = readCard(cards[static_cast<std::size_t>(slot - 1)]);
        if (!card) return std::nullopt;
        deck[slot] = *card;
    }
    // Each slot holds a parsed card, and the deck as a whole must also pass isComplete.
    if (!deck.isComplete()) return std::nullopt;
    return deck;
}

std::optional<JournalStart> readStart(std::string_view payload) {
    const auto f = splitText(payload, ' ');
    // Exactly eight fields: start word, version, slot, games, cycle score, rating, then the hex
    // name and password.
    if (f.size() != 8 || f[0] != kStartWord || f[1] != kVersion) return std::nullopt;
    const auto slot = number<int>(f[2]);
    const auto games = number<int>(f[3]);
    const auto cycleScore = number<int>(f[4]);
    const auto rating = number<double>(f[5]);
    auto name = fromHexText(f[6]);
    auto password = fromHexText(f[7]);
    // The slot must lie in 1..kNewPlayerProfile and games must not be negative; cycle score and
    // rating take any value that parses.
    if (!slot || *slot < 1 || *slot > kNewPlayerProfile || !games || *games < 0 || !cycleScore || !rating ||
        !name || !password)
        return std::nullopt;
    return JournalStart{.member = {.name = std::move(*name), .rating = *rating, .games = *games,
                                   .cycleScore = *cycleScore, .password = std::move(*password)},
                        .slot = *slot};
}

// The fields after the word and the rules, by kind: seat (s), number (n), cards (c), deck (d).
std::string_view fieldsOf(Kind kind) {
    switch (kind) {
    case Kind::Deal: return "nd";
    case Kind::StartRound:
    case Kind::Mark:
    case Kind::Contract: return "n";
    case Kind::Raise:
    case Kind::Pass: return "s";
    case Kind::Discard: return "sccn";
    case Kind::Play: return "sc";
    default: return "";
    }
}

std::optional<GameMove> readMove(std::string_view payload) {
    const auto f = splitText(payload, ' ');
    if (f.size() < 2) return std::nullopt;
    GameMove move;
    const auto word = std::find_if(kWords.begin(), kWords.end(), [&](const auto& w) { return w.second == f[0]; });
    const auto rules = readRules(f[1]);
    if (word == kWords.end() || !rules) return std::nullopt;
    move.kind = word->first;
    move.rules = *rules;
    const std::string_view fields = fieldsOf(move.kind);
    // The count must match the kind exactly, so a field too many or too few refuses the line.
    if (f.size() != 2 + fields.size()) return std::nullopt;
    int cards = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view text = f[2 + i];
        if (fields[i] == 'n' || fields[i] == 's') {
            const auto value = number<int>(text);
            if (!value || (fields[i] == 's' && *value != 1 && *value != 2)) return std::nullopt;
            (fields[i] == 's' ? move.seat : move.number) = *value;
        } else if (fields[i] == 'c') {
            const auto card = readCard(text);
            if (!card) return std::nullopt;
            (cards++ == 0 ? move.card1 : move.card2) = *card;
        } else {
            const auto deck = readDeck(text);
            if (!deck) return std::nullopt;
            move.deck = *deck;
        }
    }
    return move;
}

}  // namespace

GameSetup memberGameSetup(const ClubMember& member, int slot) {
    return GameSetup{.profileSlot = slot,
                     .gameNumber = member.games + 1,
                     .profileScore = member.cycleScore,
                     .rating = member.rating,
                     .playerName = member.name};
}

std::string journalStartLine(const JournalStart& start) {
    char rating[32];
    // to_chars with no format writes the shortest text that reads back to the same double, so
    // readStart restores the rating exactly.
    const auto end = std::to_chars(rating, rating + sizeof rating, start.member.rating).ptr;
    const ClubMember& m = start.member;
    return sealed(std::string(kStartWord) + ' ' + std::string(kVersion) + ' ' + std::to_string(start.slot) + ' ' +
                  std::to_string(m.games) + ' ' + std::to_string(m.cycleScore) + ' ' + std::string(rating, end) +
                  ' ' + hexText(m.name) + ' ' + hexText(m.password));
}

std::string journalMoveLine(const GameMove& move) {
    const auto word = std::find_if(kWords.begin(), kWords.end(), [&](const auto& w) { return w.first == move.kind; });
    // Writes the word, rules and fields in fieldsOf order, the layout readMove reads back.
    std::string line = std::string(word->second) + ' ' + rulesText(move.rules);
    int cards = 0;
    for (char field : fieldsOf(move.kind)) {
        line += ' ';
        if (field == 'n') line += std::to_string(move.number);
        else if (field == 's') line += std::to_string(move.seat);
        else if (field == 'c') line += (cards++ == 0 ? move.card1 : move.card2).utf8();
        else line += deckField(move.deck);
    }
    return sealed(line);
}

std::optional<RebuiltGame> rebuildGame(const GameJournal& journal, ComputerPlayer* memory) {
    if (journal.moves.empty()) return std::nullopt;
    MoveReplay replay(memory);
    // The first move starts the replay from the member's setup; each later move is applied in turn
    // and its effects appended to the picture.
    if (!replay.begin(memberGameSetup(journal.start.member, journal.start.slot), journal.moves.front()))
        return std::nullopt;
    RebuiltGame game;
    game.picture = replay.takeEffects();
    for (auto move = journal.moves.begin() + 1; move != journal.moves.end(); ++move) {
        if (!replay.apply(*move)) return std::nullopt;
        for (Effect& e : replay.takeEffects()) game.picture.push_back(std::move(e));
    }
    game.state = replay.state();
    game.rules = replay.rules();
    return game;
}

JournalReading readJournal(std::string_view text) {
    JournalReading reading;
    std::size_t at = 0;
    bool damaged = false;  // a bad line, fatal only when whole lines follow it
    GameJournal journal;
    for (bool first = true; at < text.size(); first = false) {
        const std::size_t end = text.find('\n', at);
        // A last line with no line end is torn: reading stops and its bytes lie past wholeLength.
        if (end == std::string_view::npos) break;  // torn: no line end
        const auto payload = unsealed(text.substr(at, end - at));
        // One bad line is skipped, but any whole line after it voids the journal. With start,
        // move, bad, the journal keeps the start and one move, and wholeLength ends before the bad
        // line; with start, bad, move, nothing is returned.
        if (damaged || !payload) {
            if (damaged) return {};
            damaged = true;
            at = end + 1;
            continue;
        }
        if (first) {
            const auto start = readStart(*payload);
            if (!start) return {};
            journal.start = *start;
        } else {
            const auto move = readMove(*payload);
            if (!move) return {};
            journal.moves.push_back(*move);
        }
        at = end + 1;
        reading.wholeLength = at;
    }
    // No good line read means a damaged start line, so there is no journal.
    if (reading.wholeLength == 0) return {};
    reading.journal = std::move(journal);
    return reading;
}

}  // namespace kirra

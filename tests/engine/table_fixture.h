#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/flow_controller.h"

namespace kirra::test {

inline CardCode card(std::string_view utf8) {
    auto c = CardCode::fromUtf8(utf8);
    EXPECT_TRUE(c.has_value()) << utf8;
    return c.value_or(CardCode::empty());
}

inline std::vector<CardCode> cards(const std::string& spaced) {
    std::vector<CardCode> out;
    std::istringstream in(spaced);
    for (std::string word; in >> word;) out.push_back(card(word));
    return out;
}

// A hand holding these cards in slots 1.. in the order given.
inline Hand handOf(const std::string& spaced) {
    Hand hand;
    int slot = 0;
    for (CardCode c : cards(spaced)) hand[++slot] = c;
    return hand;
}

inline std::string handText(const Hand& hand) {
    std::string out;
    for (int slot = 1; slot <= hand.count(); ++slot) out += (slot > 1 ? " " : "") + hand[slot].utf8();
    return out;
}

// A deck whose deal gives these cards: seat 1 (slots 1-10), seat 2 (11-20), talon, second talon.
inline Deck deckOf(const std::string& seat1, const std::string& seat2, const std::string& talon,
                   const std::string& secondTalon) {
    std::vector<CardCode> all = cards(seat1 + " " + seat2 + " " + talon + " " + secondTalon);
    EXPECT_EQ(all.size(), 24u);
    Deck deck;
    for (int slot = 1; slot <= Deck::kSize && slot <= static_cast<int>(all.size()); ++slot)
        deck[slot] = all[slot - 1];
    EXPECT_TRUE(deck.isComplete());
    return deck;
}

// Decks given by the test, then shuffled ones.
class FixedDecks : public DeckSource {
public:
    std::deque<Deck> queued;
    Deck nextDeck() override {
        if (queued.empty()) return shuffleDeck(fallback_);
        Deck d = queued.front();
        queued.pop_front();
        return d;
    }

private:
    Random fallback_{7};
};

// A computer seat whose decisions the test sets; without a scripted card it plays the first
// legal one.
class ScriptedComputer : public ComputerPlayer {
public:
    int bidLimit = 0;
    std::optional<DiscardChoice> discard;
    std::deque<CardCode> plays;

    int talonTakenCalls = 0;
    int cardPlayedCalls = 0;
    int dealStartedCalls = 0;
    std::vector<CardCode> talonTakenOwnCards;  // the seat's cards before the talon

    int computeBidLimit(const GameState&, int) override { return bidLimit; }
    DiscardChoice chooseDiscardAndContract(const GameState& s, int seat, int bid) override {
        if (discard) return *discard;
        (void)s, (void)seat;
        return {{1, 2}, bid};
    }
    int chooseCard(const GameState& s, int seat) override {
        if (!plays.empty()) {
            const int slot = s.hands[seat].slotOf(plays.front());
            plays.pop_front();
            return slot;
        }
        for (int slot = 1; slot <= s.hands[seat].count(); ++slot)
            if (!isIllegalCard(s, seat, slot)) return slot;
        return 0;
    }
    void dealStarted() override { ++dealStartedCalls; }
    void talonTaken(const PerSeat<Hand>& before, const std::array<CardCode, 2>&, int) override {
        ++talonTakenCalls;
        talonTakenOwnCards.clear();
        for (int slot = 1; slot <= before[1].count(); ++slot)
            talonTakenOwnCards.push_back(before[1][slot]);
    }
    void cardPlayed(const GameState&) override { ++cardPlayedCalls; }
};

// One engine with its flow controller, decks and computer seat, as the program wires them.
struct Table {
    FixedOptions options;
    FixedDecks decks;
    Engine engine{decks, options};
    ScriptedComputer computer;
    FlowController flow{engine};

    Table() { engine.setComputer(&computer); }

    const GameState& state() const { return engine.state(); }
    Effects effects() { return engine.takeEffects(); }

    void begin(GameSetup setup = {.playerName = "Mr.X"}) { engine.beginGame(setup); }

    // Slot of a card in a seat's hand, failing the test when absent.
    int slotOf(int seat, std::string_view utf8) const {
        const int slot = state().hands[seat].slotOf(card(utf8));
        EXPECT_NE(slot, 0) << utf8 << " not in seat " << seat;
        return slot;
    }
};

template <class T>
std::vector<T> effectsOfType(const Effects& effects) {
    std::vector<T> out;
    for (const Effect& e : effects)
        if (auto* p = std::get_if<T>(&e)) out.push_back(*p);
    return out;
}

inline std::vector<SoundId> soundsOf(const Effects& effects) {
    std::vector<SoundId> out;
    for (const auto& s : effectsOfType<fx::Sound>(effects)) out.push_back(s.sound);
    return out;
}

}  // namespace kirra::test

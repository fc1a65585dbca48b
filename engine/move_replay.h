#pragma once

#include "engine.h"

namespace kirra {

// Plays the moves of a game again through an engine of its own: the recorded decks are dealt,
// the recorded choices of the computer are made, and a move that does not fit the game as it
// stands is refused. The computer player given (if any) is told what it would have seen.
class MoveReplay {
public:
    explicit MoveReplay(ComputerPlayer* memory = nullptr);

    // The game begins with the deal of its first move.
    bool begin(const GameSetup& setup, const GameMove& firstDeal);
    // False when the move cannot be made now; nothing changes then.
    bool apply(const GameMove& move);

    const GameState& state() const { return engine_.state(); }
    Rules rules() const { return engine_.rules(); }
    Effects takeEffects() { return engine_.takeEffects(); }

private:
    class RecordedDecks : public DeckSource {
    public:
        Deck next;
        Deck nextDeck() override { return next; }
    };
    // Answers the engine's questions to the computer with what was recorded.
    class RecordedChoices : public ComputerPlayer {
    public:
        explicit RecordedChoices(ComputerPlayer* memory) : memory_(memory) {}
        int bidLimit = 0;
        DiscardChoice discard;
        int computeBidLimit(const GameState&, int) override { return bidLimit; }
        DiscardChoice chooseDiscardAndContract(const GameState&, int, int) override { return discard; }
        int chooseCard(const GameState&, int) override { return 0; }
        void dealStarted() override;
        void talonTaken(const PerSeat<Hand>& before, const std::array<CardCode, 2>& talon, int declarer) override;
        void cardPlayed(const GameState& state) override;

    private:
        ComputerPlayer* memory_;
    };

    bool fits(const GameMove& move) const;
    void make(const GameMove& move);

    RecordedDecks decks_;
    // With flights the table's places are cleared one by one, so what stays on it is kept.
    FixedOptions options_{Rules{}, true};
    RecordedChoices choices_;
    Engine engine_{decks_, options_};
};

}  // namespace kirra

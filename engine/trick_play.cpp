/*
 * Plays out the tricks of a deal. isIllegalCard checks the duty to follow suit and to trump for
 * the second card. playCard takes a card from the hand, scores a marriage when a queen is led with
 * its king, and resolves the trick after the second card. collectTrick clears the table, starts
 * the next trick under the winner, and scores the deal once the hands are empty. cardInTrick is 1
 * or 2 during a trick and 3 until the trick is collected.
 */
#include "engine.h"

namespace kirra {

namespace {

SoundId marriageSound(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? SoundId::WSays40 : SoundId::WSays20;
}

}  // namespace

bool isIllegalCard(const GameState& state, int seat, int slot) {
    // The leading card is always legal.
    if (state.cardInTrick != 2) return false;
    const Hand& hand = state.hands[seat];
    const CardCode card = hand[slot];
    if (card.suit() == state.leadSuit) return false;
    // A seat that can follow the lead suit with a card in slots 1..10 must do so.
    if (hand.holdsSuit(state.leadSuit, 10)) return true;
    const bool isTrump = state.trump != Suit::None && card.suit() == state.trump;
    // A seat that cannot follow but holds trump must play trump. With no trump, or none in hand,
    // any card goes.
    return !isTrump && state.trump != Suit::None && hand.holdsSuit(state.trump, 10);
}

int trickWinnerIndex(const std::array<CardCode, 2>& cards, Suit leadSuit, Suit trump) {
    // If either card is trump, trump decides; otherwise only the lead suit can win. With hearts
    // trump, a led nine of hearts answered by the ace of spades gives index 0.
    const Suit winningSuit =
        trump != Suit::None && (cards[0].suit() == trump || cards[1].suit() == trump) ? trump
                                                                                       : leadSuit;
    if (cards[1].suit() != winningSuit) return 0;
    if (cards[0].suit() != winningSuit) return 1;
    // When both cards are of the winning suit, the higher rankValue wins, and a tie keeps the
    // leader.
    return cards[1].rankValue() > cards[0].rankValue() ? 1 : 0;
}

void Engine::playCard(int seat, int slot, bool send) {
    if (send) this->send({.kind = PeerMove::Kind::Play, .slot = slot});
    Hand& hand = s_.hands[seat];
    const CardCode card = hand[slot];
    s_.trickCards[s_.cardInTrick - 1] = card;
    if (s_.cardInTrick == 1) s_.leadSuit = card.suit();

    // A marriage needs a queen leading a trick other than the first, with the king of its suit
    // still in slots 1..10.
    const bool marriage = card.rank() == Rank::Queen && s_.cardInTrick == 1 &&
                          s_.trickNumber != 1 && hand.holds(CardCode(Rank::King, card.suit()), 10);
    if (marriage) {
        s_.dealPoints[seat] += marriageValue(card.suit());
        // The marriage suit becomes trump at once, so the sort below already uses its order.
        s_.trump = card.suit();
        emit(fx::RoundPanel{s_.dealNumber, s_.trump});
    }

    hand[slot] = CardCode::empty();
    hand.sort(s_.trump);
    drawHand(seat);
    // slot is the card's position before the sort, where its flight starts.
    if (fly()) emit(fx::Flight{card, Place::hand(seat, slot), Place::trick(seat), false});
    emit(fx::PlaceCard{card, Place::trick(seat), true});

    if (marriage) {
        emit(fx::Bubble{.seat = seat, .text = fx::Bubble::Text::Marriage, .suit = card.suit(),
                        .colour = BubbleColour::Blue});
        log({.fact = fx::Log::Fact::Marriage, .seat = seat, .suit = card.suit()});
    }
    // The marker moves to the answering seat; a completed trick hands it to the winner below.
    board(seat, false, kKeepField, kKeepField, s_.dealPoints[seat]);
    // The other seat gets the turn marker only when this card opened the trick.
    board(otherSeat(seat), s_.cardInTrick == 1, kKeepField, kKeepField, kKeepField);
    sound(marriage ? marriageSound(card.suit()) : SoundId::WHodsDo, true);

    s_.phase = playingPhase(otherSeat(seat));
    if (computer_) computer_->cardPlayed(s_);
    // After the second card the trick is resolved at once, and cardInTrick stays at 3 until
    // collectTrick resets it.
    if (++s_.cardInTrick == 3) {
        resolveTrick();
        s_.phase = Phase::TrickDone;
        // The dealing side lets the trick be seen before it may be collected.
        if (s_.mode == GameMode::NetworkServer || s_.mode == GameMode::TournamentSeat1)
            emit(fx::Pause{1000});
    }
    note({.kind = GameMove::Kind::Play, .seat = seat, .card1 = card});
}

void Engine::refuseCard(int seat, int slot) {
    sound(SoundId::WWrongs, false);
    emit(fx::Shake{seat, slot});
    const bool canFollow = s_.hands[seat].holdsSuit(s_.leadSuit, 10);
    log({.fact = canFollow ? fx::Log::Fact::FollowSuit : fx::Log::Fact::PlayTrump, .seat = seat});
}

void Engine::resolveTrick() {
    // trickCardSeat turns the winning card's index into its seat.
    const int winner = s_.trickCardSeat(trickWinnerIndex(s_.trickCards, s_.leadSuit, s_.trump));
    s_.leader = winner;
    const int points = s_.trickCards[0].points() + s_.trickCards[1].points();
    s_.dealPoints[winner] += points;
    log({.fact = fx::Log::Fact::Trick, .seat = winner, .number = points});
    board(winner, true, kKeepField, kKeepField, s_.dealPoints[winner]);
    board(otherSeat(winner), false, kKeepField, kKeepField, s_.dealPoints[otherSeat(winner)]);
}

void Engine::collectTrick(bool fromLocalButton) {
    // s_.leader holds the winner set by resolveTrick.
    const int winner = s_.leader;
    if (fromLocalButton) send({.kind = PeerMove::Kind::Collect});
    if (fly()) {
        for (int i : {0, 1}) {
            const int seat = s_.trickCardSeat(i);
            emit(fx::ClearPlace{Place::trick(seat)});
            emit(fx::Flight{s_.trickCards[i], Place::trick(seat), Place::offTable(winner), true});
        }
    } else {
        emit(fx::ClearTable{});
    }
    nameBubbles();
    s_.phase = playingPhase(winner);
    s_.playedCards.push_back(s_.trickCards[0]);
    s_.playedCards.push_back(s_.trickCards[1]);
    s_.trickCards = {};
    s_.leadSuit = Suit::None;
    ++s_.trickNumber;
    s_.cardInTrick = 1;
    s_.trickLeader = winner;
    // Once the hands are empty the deal is scored, and scoreDeal overrides the phase set above
    // with DealOver or GameOver.
    if (s_.handsEmpty()) {
        scoreDeal();
        emit(fx::GifRecording{false});
    }
    note({.kind = GameMove::Kind::Collect});
}

}  // namespace kirra

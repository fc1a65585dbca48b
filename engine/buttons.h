#pragma once

#include <cstdint>

#include "game_state.h"

namespace kirra {

// What an action button shows; the window turns it into localised text.
enum class Caption : std::uint8_t {
    StartRound,  // "Начало Раунда"
    Ok,          // "Ok"
    PlayOn,      // "Играю на " and the number
    Pass,        // "Пас"
    OpenTalon,   // "Открыть прикуп"
    Discard,     // "Снести карты"
    NextRound,   // "Следующий Раунд"
    SumUp,       // "Подвести итог кона"
    ExitToMenu,  // "Выход в меню"
};

struct ButtonState {
    Caption caption = Caption::Ok;
    int number = 0;  // for PlayOn
    bool enabled = false;
    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

struct ActionButtons {
    ButtonState action;  // Button7
    ButtonState pass;    // Button8: pass, or exit after a game
};

// Highest bid: contracts travel as three digits.
inline constexpr int kHighestBid = 995;

// Captions and enabled states of the two action buttons for the state and its game mode.
ActionButtons actionButtons(const GameState& state);

}  // namespace kirra

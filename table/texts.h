/*
 * Texts keeps only the chosen language and looks each string up when asked, so setLanguage changes
 * every later call.
 */
#pragma once

#include <QString>

#include "data/words.h"
#include "engine/buttons.h"
#include "engine/effects.h"
#include "engine/per_seat.h"

namespace kirra {

// The window's texts in the chosen language.
class Texts {
public:
    // Explicit, so a bare Language does not turn into Texts implicitly.
    explicit Texts(Language language = Language::English) : language_(language) {}
    void setLanguage(Language language) { language_ = language; }

    QString operator()(Word row) const;
    QString caption(const ButtonState& button) const;
    std::string bubble(const fx::Bubble& bubble, const std::string& seatName) const;
    std::string log(const fx::Log& line, const PerSeat<std::string>& seatNames) const;

private:
    std::string marriage(Suit suit) const;
    Language language_;
};

}  // namespace kirra

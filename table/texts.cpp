#include "texts.h"

namespace kirra {

QString Texts::operator()(Word row) const {
    const std::string_view text = word(row, language_);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Texts::caption(const ButtonState& b) const {
    switch (b.caption) {
    case Caption::StartRound: return (*this)(Word::ToBeginOfRound);
    case Caption::Ok: return (*this)(Word::Ok);
    case Caption::PlayOn: return (*this)(Word::IPlayOn) + QString::number(b.number);
    case Caption::Pass: return (*this)(Word::Pass);
    case Caption::OpenTalon: return (*this)(Word::ToOpenCards);
    case Caption::Discard: return (*this)(Word::ToCommunicateCards);
    case Caption::NextRound: return (*this)(Word::NextRound);
    case Caption::SumUp: return (*this)(Word::ToSumUpOfGame);
    case Caption::ExitToMenu: return (*this)(Word::ExitToMenu);
    }
    return {};
}

std::string Texts::bubble(const fx::Bubble& b, const std::string& seatName) const {
    const auto text = [&](Word row) { return std::string(word(row, language_)); };
    switch (b.text) {
    case fx::Bubble::Text::Name: return seatName;
    case fx::Bubble::Text::Bid: return text(Word::IPlayOn) + std::to_string(b.bid);
    case fx::Bubble::Text::Pass: return text(Word::Pass);
    case fx::Bubble::Text::Marriage:
        switch (b.suit) {
        case Suit::Hearts: return text(Word::Hundred);
        case Suit::Diamonds: return text(Word::Eighty);
        case Suit::Clubs: return text(Word::Sixty);
        default: return text(Word::Forty);
        }
    }
    return {};
}

}  // namespace kirra

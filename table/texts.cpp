/*
 * Turns word rows, button captions, speech bubbles and log facts into text in the current
 * language. Every string is looked up through word() with language_; captions and single words
 * come back as QString, bubbles and log lines as std::string.
 */
#include "texts.h"

namespace kirra {

QString Texts::operator()(Word row) const {
    const std::string_view text = word(row, language_);
    // The view is converted with its explicit length, so it need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Texts::caption(const ButtonState& b) const {
    switch (b.caption) {
    case Caption::StartRound: return (*this)(Word::ToBeginOfRound);
    case Caption::Ok: return (*this)(Word::Ok);
    // The number follows the word's text directly, with no separator added here.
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
    case fx::Bubble::Text::Marriage: return marriage(b.suit);
    }
    return {};
}

std::string Texts::marriage(Suit suit) const {
    // Hearts, diamonds and clubs each have their own word row; every other suit falls to the Forty
    // row.
    switch (suit) {
    case Suit::Hearts: return std::string(word(Word::Hundred, language_));
    case Suit::Diamonds: return std::string(word(Word::Eighty, language_));
    case Suit::Clubs: return std::string(word(Word::Sixty, language_));
    default: return std::string(word(Word::Forty, language_));
    }
}

std::string Texts::log(const fx::Log& line, const PerSeat<std::string>& seatNames) const {
    using Fact = fx::Log::Fact;
    const QString name = QString::fromStdString(seatNames[line.seat]);
    const QString said = name + ": ";
    const QString number = QString::number(line.number);
    QString text;
    switch (line.fact) {
    case Fact::Bid: text = said + number; break;
    case Fact::Pass: text = said + (*this)(Word::Pass); break;
    // Facts without a speaker fill placeholders in the word's text. For Made and Failed, the
    // chained arg calls put the contract number into the lowest placeholder and the points into
    // the next one.
    case Fact::Contract: text = (*this)(Word::LogContract).arg(number); break;
    case Fact::Marriage: text = said + QString::fromStdString(marriage(line.suit)); break;
    case Fact::Trick: text = (*this)(Word::LogTookTrick).arg(name, number); break;
    case Fact::Made: text = (*this)(Word::LogContractMade).arg(number).arg(line.points); break;
    case Fact::Failed: text = (*this)(Word::LogContractFailed).arg(number).arg(line.points); break;
    // Only positive numbers get a plus sign: 40 shows "+40", −20 shows "-20" and 0 shows "0".
    case Fact::WrittenOff: text = said + (line.number > 0 ? "+" : "") + number; break;
    case Fact::FollowSuit: text = (*this)(Word::FollowSuit); break;
    case Fact::PlayTrump: text = (*this)(Word::PlayATrump); break;
    }
    return text.toStdString();
}

}  // namespace kirra

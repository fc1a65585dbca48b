/*
 * Works out the captions and enabled states of a tournament table's two seat buttons from the
 * table, the own nick and the server state, and builds the rules tooltip of a table's title.
 */
#include "tournament_seats.h"

namespace kirra {

namespace {

QString occupant(const TQivClient& client) {
    return QString::fromStdString(client.nick) + " : " + QString::number(client.score);
}

}  // namespace

std::array<SeatButton, 2> seatButtons(const TQivTable& table, const std::string& ownNick, bool seatedAnywhere,
                                      bool serverOn, const Texts& texts) {
    if (!serverOn) return {SeatButton{texts(Word::ServerOff), false}, SeatButton{texts(Word::ServerOff), false}};
    const TQivClient& a = table.seat(1);
    const TQivClient& b = table.seat(2);
    SeatButton first;
    if (a.vacant()) first = {texts(Word::TakeThePlace), !seatedAnywhere};
    else if (a.nick == ownNick) first = {texts(Word::LogOff), true};
    else first = {occupant(a), false};
    SeatButton second;
    // Seat B's occupant is checked before seat A's vacancy, so a filled seat B shows nick and
    // score even while seat A is free.
    if (!b.vacant()) second = {occupant(b), false};
    else if (a.vacant()) second = {texts(Word::Free), false};
    else second = {texts(Word::TakeThePlace), !seatedAnywhere};
    return {first, second};
}

QString tableRulesHint(int table, const Texts& texts) {
    const auto yesNo = [&](bool on) { return texts(on ? Word::Yes : Word::No); };
    // Only the start-with-500 rule depends on the table: tables 1 to 5 answer Yes, the rest No.
    // The other three answers are the same for every table.
    return texts(Word::Rules) + "\n" + texts(Word::StartWith500Points) + ": " + yesNo(table <= 5) + "\n" +
           texts(Word::RoundingPointsTo5th) + ": " + yesNo(true) + "\n" + texts(Word::Bolt) + ": " + yesNo(false) +
           "\n" + texts(Word::SitOnTheBarrel) + ": " + yesNo(false);
}

}  // namespace kirra

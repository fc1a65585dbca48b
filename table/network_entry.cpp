/*
 * Checks the network fields of the start dialog. It holds the character filters used while typing,
 * a shape check for dotted addresses and the port parser, and checkNetworkEntry combines these
 * into the first problem to report, which problemMessage turns into a text id.
 */
#include "network_entry.h"

#include <QStringList>

#include <algorithm>

namespace kirra {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool isAddressText(const QString& text) {
    // An empty text passes, so the user can clear a field.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isAsciiDigit(c) || c == QLatin1Char('.'); });
}

bool isPortText(const QString& text) { return std::all_of(text.begin(), text.end(), isAsciiDigit); }

bool isIpAddressShape(const QString& address) {
    const QStringList groups = address.split(QLatin1Char('.'));
    return groups.size() == 4 && std::all_of(groups.begin(), groups.end(), [](const QString& group) {
               return !group.isEmpty() && group.size() <= 3;
           });
}

quint16 portNumber(const QString& text) {
    // Texts longer than kPortLimit characters are refused before parsing, so toInt never sees more
    // than five digits.
    if (text.isEmpty() || text.size() > kPortLimit || !isPortText(text)) return 0;
    const int number = text.toInt();
    // Zero means "no port", so a typed "0" is refused too. "65536" parses to 65536 and is refused
    // here, while "8080" gives 8080.
    return number <= 65535 ? static_cast<quint16>(number) : 0;
}

NetworkProblem checkNetworkEntry(bool server, const QString& address, const QString& port) {
    // The address is checked first, so a client with both fields wrong gets IncorrectIpAddress.
    if (!server && !isIpAddressShape(address)) return NetworkProblem::IncorrectIpAddress;
    if (portNumber(port) == 0) return NetworkProblem::IncorrectPort;
    return NetworkProblem::None;
}

Word problemMessage(NetworkProblem problem) {
    switch (problem) {
    case NetworkProblem::IncorrectIpAddress: return Word::IncorrectIpAddress;
    case NetworkProblem::IncorrectPort: return Word::IncorrectPort;
    case NetworkProblem::None: break;
    }
    return Word::Ok;
}

}  // namespace kirra

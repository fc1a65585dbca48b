#pragma once

#include <QString>

#include "data/word_ids.h"

namespace kirra {

inline constexpr int kPortLimit = 5;

// What the player chose in the network part of the start dialog.
struct NetworkChoice {
    bool server = true;
    QString address;  // empty on the server
    quint16 port = 0;
};

// The first problem found, in the order the dialog reports them.
enum class NetworkProblem { None, IncorrectIpAddress, IncorrectPort };

// What the fields let through while typing: digits and dots, only digits.
bool isAddressText(const QString& text);
bool isPortText(const QString& text);

// Four dot-separated groups of one to three characters; the values are not range-checked.
bool isIpAddressShape(const QString& address);
// 1..65535 in decimal; 0 when the text is no usable port.
quint16 portNumber(const QString& text);

// A server does not need an address.
NetworkProblem checkNetworkEntry(bool server, const QString& address, const QString& port);
Word problemMessage(NetworkProblem problem);

}  // namespace kirra

#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace kirra {

inline constexpr int kOwnAddressFields = 6;

struct OwnAddress {
    QString text;
    QString hint;
};

// What the own-address fields show, in order: the machine's IPv4 interface addresses, then the
// loopback address with the hint "Loop", which keeps its field; six at most.
QList<OwnAddress> ownAddressRows(const QList<QHostAddress>& interfaceAddresses);

}  // namespace kirra

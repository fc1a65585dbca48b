#include "own_addresses.h"

#include <algorithm>

namespace kirra {

QList<OwnAddress> ownAddressRows(const QList<QHostAddress>& interfaceAddresses) {
    QList<OwnAddress> rows;
    for (const QHostAddress& address : interfaceAddresses) {
        if (rows.size() == kOwnAddressFields - 1) break;
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback()) continue;
        const QString text = address.toString();
        if (std::none_of(rows.begin(), rows.end(), [&](const OwnAddress& row) { return row.text == text; })) {
            rows.append({text, QString()});
        }
    }
    rows.append({QHostAddress(QHostAddress::LocalHost).toString(), QStringLiteral("Loop")});
    return rows;
}

}  // namespace kirra

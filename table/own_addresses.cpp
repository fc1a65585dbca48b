/*
 * Builds the rows for the own-address fields and checks the public-address reply. The local rows
 * are capped so the public and loopback rows always fit.
 */
#include "own_addresses.h"

#include <algorithm>

namespace kirra {

namespace {

// The longest text of an IPv6 address with an embedded IPv4 one.
constexpr qsizetype kLongestAddressText = 45;

}  // namespace

QList<OwnAddress> ownAddressRows(const QList<QHostAddress>& interfaceAddresses,
                                 const std::optional<OwnAddress>& publicAddress) {
    QList<OwnAddress> rows;
    // Interface rows get the fields left after the loopback row and, when given, the public row.
    // With six fields that is 4 with a public address and 5 without.
    const qsizetype localFields = kOwnAddressFields - 1 - (publicAddress ? 1 : 0);
    for (const QHostAddress& address : interfaceAddresses) {
        if (rows.size() == localFields) break;
        // Only non-loopback IPv4 addresses are listed, since loopback gets its own last row.
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback()) continue;
        const QString text = address.toString();
        // An address seen on several interfaces takes just one field.
        if (std::none_of(rows.begin(), rows.end(), [&](const OwnAddress& row) { return row.text == text; })) {
            rows.append({text, QString()});
        }
    }
    if (publicAddress) rows.append(*publicAddress);
    rows.append({QHostAddress(QHostAddress::LocalHost).toString(), QStringLiteral("Loop")});
    return rows;
}

std::optional<QString> publicAddressText(const QString& reply) {
    const QString text = reply.trimmed();
    QHostAddress address;
    // Overlong text is refused before parsing, and the result is the parsed address's own text,
    // not the reply.
    if (text.size() > kLongestAddressText || !address.setAddress(text)) return std::nullopt;
    return address.toString();
}

}  // namespace kirra

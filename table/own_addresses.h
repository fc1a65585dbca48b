#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

namespace kirra {

inline constexpr int kOwnAddressFields = 6;

struct OwnAddress {
    QString text;
    QString hint;
};

// What the own-address fields show, in order: the machine's IPv4 interface addresses, then the
// public address as the club's service sees it (when it answered), then the loopback address
// with the hint "Loop"; the last two keep their fields, six in all at most.
QList<OwnAddress> ownAddressRows(const QList<QHostAddress>& interfaceAddresses,
                                 const std::optional<OwnAddress>& publicAddress = std::nullopt);

// The service's answer to "what is my address": an IPv4 or IPv6 address and nothing else.
std::optional<QString> publicAddressText(const QString& reply);

}  // namespace kirra

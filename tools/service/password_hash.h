#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace kirra::service {

// Passwords are kept as salted PBKDF2 keys (SHA-256), written "pbkdf2-sha256$rounds$salt$key"
// with salt and key in Base64; never in clear.
class PasswordHasher {
public:
    PasswordHasher();

    QString hash(const QString& password);

    // Whether `password` gives the `stored` key. A stored form this hasher cannot read never matches.
    bool verify(const QString& stored, const QString& password);

private:
    QByteArray digestForMemo(const QString& password) const;

    // Every request of a logged-in player carries the password, and a full derivation costs
    // milliseconds; a password once verified is remembered as a keyed digest (the key lives only
    // in this process), so the next check is one hash.
    QByteArray memoKey_;
    QHash<QString, QByteArray> verified_;
};

inline constexpr int kPbkdf2Rounds = 10000;

}  // namespace kirra::service

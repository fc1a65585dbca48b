#include "password_hash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace kirra::service {

namespace {

constexpr auto kScheme = "pbkdf2-sha256";
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr qsizetype kMemoLimit = 100000;

QByteArray randomBytes(int count) {
    QByteArray bytes(count, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

QByteArray derivedKey(const QString& password, const QByteArray& salt, int rounds) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds, kKeyBytes);
}

// Compares without stopping at the first difference, so the time does not tell how much matched.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

PasswordHasher::PasswordHasher() : memoKey_(randomBytes(kKeyBytes)) {}

QString PasswordHasher::hash(const QString& password) {
    const QByteArray salt = randomBytes(kSaltBytes);
    const QString stored = QStringLiteral("%1$%2$%3$%4")
                               .arg(QLatin1String(kScheme))
                               .arg(kPbkdf2Rounds)
                               .arg(QString::fromLatin1(salt.toBase64()))
                               .arg(QString::fromLatin1(derivedKey(password, salt, kPbkdf2Rounds).toBase64()));
    verified_.insert(stored, digestForMemo(password));
    return stored;
}

bool PasswordHasher::verify(const QString& stored, const QString& password) {
    const auto memo = verified_.constFind(stored);
    if (memo != verified_.constEnd() && sameBytes(*memo, digestForMemo(password))) return true;

    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String(kScheme)) return false;
    bool roundsRead = false;
    const int rounds = parts[1].toInt(&roundsRead);
    if (!roundsRead || rounds < 1) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    if (!sameBytes(derivedKey(password, salt, rounds), key)) return false;

    if (verified_.size() >= kMemoLimit) verified_.clear();
    verified_.insert(stored, digestForMemo(password));
    return true;
}

QByteArray PasswordHasher::digestForMemo(const QString& password) const {
    return QMessageAuthenticationCode::hash(password.toUtf8(), memoKey_, QCryptographicHash::Sha256);
}

}  // namespace kirra::service

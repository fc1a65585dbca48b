/*
 * Maps a Language to Qt's locale name and installs Qt's own translator for it, keeping one
 * translator installed at a time.
 */
#include "qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace kirra {

QString localeName(Language language) {
    // Indexed by the enum's value, so this order must follow Language's values.
    static const char* const names[] = {"en", "ru", "de", "fr", "es", "zh_CN", "it", "cs", "ja", "ko"};
    return QString::fromLatin1(names[static_cast<int>(language)]);
}

bool installQtTranslation(Language language, const QString& folder) {
    // Holds the one installed translator; a failed load resets it, which leaves Qt's texts in
    // English.
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed = std::make_unique<QTranslator>();
    if (!installed->load(QStringLiteral("qtbase_") + localeName(language), folder)) {
        installed.reset();
        return false;
    }
    QCoreApplication::installTranslator(installed.get());
    return true;
}

}  // namespace kirra

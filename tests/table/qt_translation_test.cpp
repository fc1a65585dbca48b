/*
 * Checks that installing Qt's own German translation changes the text of a standard dialog button,
 * and that installing from a folder without the file fails and brings the English text back. A
 * second test requires a qtbase file in Qt's translations folder for every language. Both tests
 * skip when the German file is not installed.
 */
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "table/qt_translation.h"

using namespace kirra;

namespace {

// Builds a throwaway button box and strips the '&' mnemonic markers, so the comparison sees
// "Cancel" and not "&Cancel".
QString cancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

}  // namespace

TEST(QtTranslation, GermanTranslatesTheStandardButtonsAndAMissingFileKeepsEnglish) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm"))) GTEST_SKIP() << "Qt's German translation is not installed";
    ASSERT_TRUE(installQtTranslation(Language::German));
    EXPECT_EQ(cancelText(), QStringLiteral("Abbrechen"));

    const QTemporaryDir empty;
    EXPECT_FALSE(installQtTranslation(Language::German, empty.path()));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));  // the German translator went with the switch
}

TEST(QtTranslation, EveryLanguageHasAFileOfQtsOwn) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm"))) GTEST_SKIP() << "Qt's translations are not installed";
    // Walks every enumerator from 0 to languageCount - 1 by casting the index.
    for (std::size_t i = 0; i < languageCount; ++i) {
        const auto language = static_cast<Language>(i);
        EXPECT_TRUE(QFile::exists(folder + "/qtbase_" + localeName(language) + ".qm")) << localeName(language).toStdString();
    }
    // Puts English back so later tests in the same process see untranslated texts.
    installQtTranslation(Language::English);
}

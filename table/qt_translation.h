#pragma once

#include <QLibraryInfo>
#include <QString>

#include "data/language.h"

namespace kirra {

// The locale name of the language, as Qt's translation files are named ("de", "zh_CN", …).
QString localeName(Language language);

// Qt's own texts (standard buttons, context menus) in the language: installs its translator,
// replacing the one installed before. A language without a file of Qt's keeps English; the
// result says whether a translation was found.
bool installQtTranslation(Language language,
                          const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace kirra

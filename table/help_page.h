#pragma once

#include <QUrl>

namespace kirra {

// A browser cannot read the program's built-in resources, so the page is copied to a file of
// the temporary folder first. An empty URL when that fails.
QUrl helpPageUrl(const QString& name);

}  // namespace kirra

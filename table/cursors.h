#pragma once

#include <QCursor>
#include <QString>

namespace kirra {

// The program's own mouse cursors "CURARROW", "CURHAND", "CURWAIT" and "CUREDIT"; the system
// arrow for any other name. Needs the application object.
QCursor cursor(const QString& name);

}  // namespace kirra

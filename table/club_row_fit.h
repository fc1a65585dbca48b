#pragma once

#include <QString>

#include <functional>

namespace kirra {

// A club row made to fit maxWidth: characters go from the end of its name (the first
// nameLength characters); once a removed one was more than padding (a blank or "#"), the last
// three that remain of the name become "...".
QString fitClubRow(const QString& row, int maxWidth, const std::function<int(const QString&)>& width,
                   int nameLength = 20);

}  // namespace kirra

#pragma once

#include <ostream>

#include "table/world_rows.h"

namespace kirra {

// A row's six texts in a failed expectation.
inline void PrintTo(const WorldRow& row, std::ostream* out) {
    for (const QString* field : {&row.place, &row.flag, &row.sexPicture, &row.nick, &row.where, &row.value})
        *out << '"' << field->toStdString() << "\" ";
}

}  // namespace kirra

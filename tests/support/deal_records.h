#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <vector>

namespace kirra {

// The deal records a program appended with --records, one JSON object a line.
std::vector<nlohmann::json> readDealRecords(const QString& path);

// A deal as the program in the other seat records it: seats 1 and 2 change places, and so do
// the deck's first two tens.
nlohmann::json mirroredDeal(nlohmann::json record);

}  // namespace kirra

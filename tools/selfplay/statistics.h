#pragma once

#include <vector>

namespace kirra::selfplay {

struct MeanWithInterval {
    double mean = 0;
    double halfWidth = 0;  // of the 95% confidence interval
};

MeanWithInterval meanWithInterval(const std::vector<double>& values);

// Nearest-rank percentile (p in 0..100) of unsorted values; 0 for none.
double percentile(std::vector<double> values, double p);

}  // namespace kirra::selfplay

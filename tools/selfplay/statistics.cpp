/*
 * Summaries for the self-play report. One is a mean with the half-width of its 95% interval, 1.96
 * times the sample standard deviation over the square root of the count. The other is a
 * nearest-rank percentile.
 */
#include "statistics.h"

#include <algorithm>
#include <cmath>

namespace kirra::selfplay {

MeanWithInterval meanWithInterval(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    if (values.empty()) return {};
    double sum = 0;
    for (double v : values) sum += v;
    const double mean = sum / n;
    // A single value has no spread, so its half-width is 0.
    if (values.size() < 2) return {mean, 0};
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    const double sd = std::sqrt(squares / (n - 1));
    return {mean, 1.96 * sd / std::sqrt(n)};
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * values.size()));
    // For 10 values and p 90, the rank is 9 and the 9th smallest is returned. A p of 0 is clamped
    // to rank 1, the minimum, and 100 gives the maximum.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace kirra::selfplay

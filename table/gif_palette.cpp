/*
 * Reduces a rectangle of an RGB32 frame to at most 256 indexed colours. quantize first builds an
 * exact palette in order of first appearance and gives up at the 257th distinct colour. Only then
 * does it run median cut. Median cut sums the pixels into 15-bit colour bins and keeps splitting
 * the box of bins with the widest channel spread at its pixel median. Each pixel then maps through
 * its bin to the mean colour of that bin's box.
 */
#include "table/gif_palette.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace kirra {

namespace {

constexpr std::size_t maxColours = 256;

// Median cut works on colours cut to five bits a channel, which keeps it fast on whole frames.
constexpr int binCount = 1 << 15;

int binOf(QRgb colour) {
    // Keeps the top five bits of each channel, with red highest: pure red 0xFF0000 gives 31 << 10
    // = 31744.
    return ((qRed(colour) >> 3) << 10) | ((qGreen(colour) >> 3) << 5) | (qBlue(colour) >> 3);
}

const QRgb* line(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

std::optional<IndexedPixels> exactColours(const QImage& image, const QRect& area) {
    IndexedPixels result;
    result.indices.reserve(static_cast<std::size_t>(area.width()) * area.height());
    std::unordered_map<QRgb, unsigned char> indexOf;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = line(image, y)[x];
            auto found = indexOf.find(colour);
            if (found == indexOf.end()) {
                // A 257th distinct colour cannot fit an unsigned char index, so the exact attempt
                // stops and quantize falls back to median cut.
                if (result.palette.size() == maxColours) return std::nullopt;
                found = indexOf.emplace(colour, static_cast<unsigned char>(result.palette.size())).first;
                result.palette.push_back(colour);
            }
            result.indices.push_back(found->second);
        }
    }
    return result;
}

struct Bin {
    long long count = 0;
    std::array<long long, 3> sum{};  // red, green, blue
    // Truncating integer mean of the pixels summed into the bin.
    int mean(int channel) const { return static_cast<int>(sum[channel] / count); }
};

struct Box {
    // A half-open range [first, last) of positions in the occupied list. split reorders that list,
    // so a range is only valid against its current order.
    std::size_t first, last;  // a range of the occupied bins
    // The channel whose bin means spread furthest, and the size of that spread. A box with extent
    // 0 is never split.
    int widestChannel = 0;
    int extent = 0;
};

Box makeBox(const std::vector<Bin>& bins, const std::vector<int>& occupied, std::size_t first, std::size_t last) {
    Box box{first, last};
    for (int channel = 0; channel < 3; ++channel) {
        const auto [low, high] = std::minmax_element(
            occupied.begin() + first, occupied.begin() + last,
            [&](int a, int b) { return bins[a].mean(channel) < bins[b].mean(channel); });
        const int extent = bins[*high].mean(channel) - bins[*low].mean(channel);
        // The strict comparison keeps the earliest channel on a tie. A box of one bin keeps extent
        // 0.
        if (extent > box.extent) box = Box{first, last, channel, extent};
    }
    return box;
}

// Splits the box at the median of its pixels along its widest channel.
std::pair<Box, Box> split(const Box& box, const std::vector<Bin>& bins, std::vector<int>& occupied) {
    const auto begin = occupied.begin() + box.first;
    const auto end = occupied.begin() + box.last;
    // Sorting only this box's slice in place keeps its bins contiguous, so both halves are again
    // plain ranges of occupied.
    std::sort(begin, end, [&](int a, int b) { return bins[a].mean(box.widestChannel) < bins[b].mean(box.widestChannel); });
    long long total = 0;
    for (auto it = begin; it != end; ++it) total += bins[*it].count;
    long long below = 0;
    std::size_t middle = box.first + 1;
    // The cut goes after the first bin that brings the lower part to at least half the pixels, and
    // never after the last bin, so both halves get a bin. With counts 5, 1, 4 the total is 10 and
    // the cut falls after the first bin.
    for (std::size_t i = box.first; i + 1 < box.last; ++i) {
        below += bins[occupied[i]].count;
        middle = i + 1;
        if (2 * below >= total) break;
    }
    return {makeBox(bins, occupied, box.first, middle), makeBox(bins, occupied, middle, box.last)};
}

IndexedPixels medianCut(const QImage& image, const QRect& area) {
    std::vector<Bin> bins(binCount);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = line(image, y)[x];
            Bin& bin = bins[binOf(colour)];
            ++bin.count;
            bin.sum[0] += qRed(colour);
            bin.sum[1] += qGreen(colour);
            bin.sum[2] += qBlue(colour);
        }
    }
    std::vector<int> occupied;
    for (int i = 0; i < binCount; ++i) {
        if (bins[i].count > 0) occupied.push_back(i);
    }

    std::vector<Box> boxes{makeBox(bins, occupied, 0, occupied.size())};
    while (boxes.size() < maxColours) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(),
                                             [](const Box& a, const Box& b) { return a.extent < b.extent; });
        // When the widest box has extent 0, every box holds bins of a single mean colour, so
        // further splits would gain nothing.
        if (widest->extent == 0) break;
        const auto [low, high] = split(*widest, bins, occupied);
        *widest = low;
        boxes.push_back(high);
    }

    IndexedPixels result;
    // The loop below overwrites every occupied bin with its box's index; the 0 only remains for
    // bins that no pixel uses.
    std::vector<unsigned char> indexOfBin(binCount, 0);
    for (const Box& box : boxes) {
        Bin merged;
        for (std::size_t i = box.first; i < box.last; ++i) {
            const Bin& bin = bins[occupied[i]];
            merged.count += bin.count;
            for (int channel = 0; channel < 3; ++channel) merged.sum[channel] += bin.sum[channel];
            indexOfBin[occupied[i]] = static_cast<unsigned char>(result.palette.size());
        }
        result.palette.push_back(qRgb(merged.mean(0), merged.mean(1), merged.mean(2)));
    }
    result.indices.reserve(static_cast<std::size_t>(area.width()) * area.height());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) result.indices.push_back(indexOfBin[binOf(line(image, y)[x])]);
    }
    return result;
}

}  // namespace

IndexedPixels quantize(const QImage& image, const QRect& area) {
    if (std::optional<IndexedPixels> exact = exactColours(image, area)) return std::move(*exact);
    return medianCut(image, area);
}

}  // namespace kirra

// History files: the check and the row reader agree, and appending an entry to a valid file keeps
// every entry it had.
#include "data/history_file.h"
#include "fuzz_support.h"

namespace {

// Two rows match only when all seven of these fields agree.
bool sameRow(const kirra::HistoryRow& a, const kirra::HistoryRow& b) {
    return a.time == b.time && a.date == b.date && a.players == b.players && a.games == b.games &&
           a.result == b.result && a.rating == b.rating && a.kind == b.kind;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const HistoryCheck check = checkHistoryFile(bytes);
    const auto rows = readHistoryRows(bytes);
    // Only one direction holds: rows that read imply a valid check with the same count, but a
    // valid check may still give no rows.
    if (rows) fuzz::require(check.valid && rows->size() == static_cast<std::size_t>(check.entries));
    // Appending is tried only on a valid file that still has room below kHistoryEntriesPerFile.
    if (!check.valid || check.entries >= kHistoryEntriesPerFile) return 0;

    const HistoryEntry entry{"23:59", "13.12.2026", "Пётр/Alice", 3, -120, -1.25, HistoryKind::Network};
    const std::string longer = appendHistoryEntry(bytes, entry);
    const HistoryCheck after = checkHistoryFile(longer);
    fuzz::require(after.valid && after.entries == check.entries + 1);
    // Comparing rows needs the reader to have accepted the original file.
    if (!rows) return 0;
    const auto longerRows = readHistoryRows(longer);
    fuzz::require(longerRows && longerRows->size() == rows->size() + 1);
    // The old rows come back unchanged at the front, so the new entry is the last row.
    for (std::size_t i = 0; i < rows->size(); ++i) fuzz::require(sameRow((*rows)[i], (*longerRows)[i]));
    return 0;
}

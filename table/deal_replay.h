#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/deal_record.h"
#include "table_scene.h"
#include "texts.h"

namespace kirra {

// The deals of a record file as pictures of the table, one after each move that shows: all
// cards face up, and at a deal's end its score as recorded. The deals of one game are played on
// from one to the next, so the scores carry over as they did.
class DealReplay {
public:
    // None when a deal's moves do not fit the game (a damaged or foreign record).
    static std::optional<DealReplay> build(const std::vector<DealRecord>& records, const Texts& texts,
                                           const std::string& playerName);

    int dealCount() const { return static_cast<int>(frames_.size()); }
    int stepCount(int deal) const { return static_cast<int>(frames_[static_cast<std::size_t>(deal)].size()); }
    const TableScene& frame(int deal, int step) const {
        return frames_[static_cast<std::size_t>(deal)][static_cast<std::size_t>(step)];
    }

private:
    std::vector<std::vector<TableScene>> frames_;
};

}  // namespace kirra

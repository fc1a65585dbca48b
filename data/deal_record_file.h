#pragma once

#include <fstream>
#include <string>

#include "data/deal_record.h"

namespace kirra {

// Appends a record of every deal the program plays to a JSON Lines file, one line when the deal
// is scored, with the seats as this program sees them.
class DealRecordFile {
public:
    explicit DealRecordFile(const std::string& path);
    bool isOpen() const { return out_.is_open() && out_.good(); }

    // The records of the next game carry the next game number.
    void gameBegins();
    // After every engine step: the phase before it, its effects and the state after it.
    void observe(Phase before, const Effects& effects, const GameState& state, const Rules& rules);

private:
    std::ofstream out_;
    int game_ = 0;
    DealRecorder recorder_{0};
};

}  // namespace kirra

#include "data/deal_record_file.h"

namespace kirra {

DealRecordFile::DealRecordFile(const std::string& path) : out_(path, std::ios::app | std::ios::binary) {}

void DealRecordFile::gameBegins() { recorder_ = DealRecorder(++game_); }

void DealRecordFile::observe(Phase before, const Effects& effects, const GameState& state, const Rules& rules) {
    if (const auto record = recorder_.observe(before, effects, state, rules)) {
        out_ << toJsonLine(*record) << '\n';
        out_.flush();  // a run that is stopped keeps every deal it finished
    }
}

}  // namespace kirra

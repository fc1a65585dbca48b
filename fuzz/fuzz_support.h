#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: their entry point, the check of a property and the cutting of a
// stream into reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace kirra::fuzz {

// A property that must hold for every input. A violation stops the run like a crash, so the
// fuzzer reports it and keeps the input.
inline void require(bool holds) {
    if (!holds) __builtin_trap();
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The stream as successive reads whose lengths (1 to 37 bytes) come from the bytes where each
// read begins, so the fuzzer steers the cuts along with the content.
inline std::vector<std::string_view> readsOf(std::string_view stream) {
    std::vector<std::string_view> reads;
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t length = 1 + static_cast<unsigned char>(stream[at]) % 37;
        reads.push_back(stream.substr(at, std::min(length, stream.size() - at)));
        at += reads.back().size();
    }
    return reads;
}

// Takes values from the input one by one, for targets that build a record to write; an
// exhausted input gives zeros and empty texts.
class InputTaker {
public:
    explicit InputTaker(std::string_view input) : rest_(input) {}
    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto value = static_cast<std::uint8_t>(rest_[0]);
        rest_.remove_prefix(1);
        return value;
    }
    int integer(int low, int high) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | byte();
        return low + static_cast<int>(value % static_cast<std::uint32_t>(high - low + 1));
    }
    // A text of up to `limit` bytes, its length given by the byte before it.
    std::string text(std::size_t limit) {
        const std::size_t length = std::min<std::size_t>({byte(), limit, rest_.size()});
        std::string value(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return value;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

}  // namespace kirra::fuzz

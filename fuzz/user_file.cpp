// QivUser.qiv: a login that reads is written back as the file's first three lines (only they are
// read, and the last line end may be missing); a password that unscrambles scrambles and
// unscrambles to itself.
#include "data/user_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    if (const auto file = readUserFile(bytes)) {
        const std::string written = userFileBytes(*file);
        fuzz::require(bytes.starts_with(written) || bytes == std::string_view(written).substr(0, written.size() - 2));
        fuzz::require(readUserFile(written).has_value());
    }
    if (const auto password = unscramblePassword(bytes))
        fuzz::require(unscramblePassword(scramblePassword(*password)) == password);
    return 0;
}

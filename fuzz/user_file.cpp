// QivUser.qiv: a login that reads is written back byte for byte; a password that unscrambles
// scrambles and unscrambles to itself.
#include "data/user_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    if (const auto file = readUserFile(bytes)) fuzz::require(userFileBytes(*file) == bytes);
    if (const auto password = unscramblePassword(bytes))
        fuzz::require(unscramblePassword(scramblePassword(*password)) == password);
    return 0;
}

// Kirra.ini: whatever the bytes, the settings they give write a file that reads back the same.
#include "data/settings_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const Settings loaded = loadSettings(fuzz::bytesOf(data, size));
    fuzz::require(loadSettings(saveSettings(loaded)) == loaded);
    return 0;
}

// The radio's settings file: what any bytes give is written as a file that reads back the same,
// and its volume and country filter stay in their ranges.
#include "fuzz_support.h"
#include "online/radio_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const RadioSettings defaults{"Radio Kirra", "http://127.0.0.1:25680/radio/RUS0001.mp3", "Russia",
                                 "RRADIO_LOGO_RUS0001", false, 30, 0};
    const RadioSettings read = readRadioSettings(fuzz::bytesOf(data, size), defaults);
    fuzz::require(read.volume >= 0 && read.volume <= 100 && read.volume % 10 == 0);
    fuzz::require(read.countryFilter >= 0 && read.countryFilter < kRadioCountryFilters);
    fuzz::require(readRadioSettings(writeRadioSettings(read, defaults), defaults) == read);
    return 0;
}

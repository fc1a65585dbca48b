// The radio's station list: every station kept has the fields a line must have, and each can be
// found by its identifier.
#include <algorithm>

#include "fuzz_support.h"
#include "online/station_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::vector<RadioStation> stations = parseStationList(fuzz::bytesOf(data, size));
    for (const RadioStation& station : stations) {
        fuzz::require(!station.name.empty() && !station.streamAddress.empty());
        const RadioStation* found = findStation(stations, station.id);
        fuzz::require(found && found->id == station.id);
        const auto ofCountry = stationsOfCountry(stations, station.countryCode);
        fuzz::require(std::find(ofCountry.begin(), ofCountry.end(), station) != ofCountry.end());
    }
    return 0;
}

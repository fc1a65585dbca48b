// The start-up configuration document: any text is applied without failing, and a second
// download of the same document changes nothing more.
#include "fuzz_support.h"
#include "online/service_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view document = fuzz::bytesOf(data, size);
    ServiceConfig config{true, true, "http://127.0.0.1/records", "http://127.0.0.1/stats", "http://127.0.0.1/account"};
    applyConfigDocument(document, config);
    ServiceConfig again = config;
    applyConfigDocument(document, again);
    fuzz::require(again == config);
    return 0;
}

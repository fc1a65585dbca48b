// The club server's request bodies in both styles: a request that decodes has only checked
// fields, and the client's own body for those fields decodes to the same request.
#include <algorithm>

#include "fuzz_support.h"
#include "online/request_body.h"
#include "tools/service/request_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    if (size == 0) return 0;
    const auto service = static_cast<Service>(data[0] % 4);
    const auto request = service::decodeRequest(service, fuzz::bytesOf(data + 1, size - 1));
    if (!request) return 0;
    const RequestRoute& route = requestRoute(request->call);
    fuzz::require(route.service == service);

    std::vector<BodyField> fields;
    bool ascii = true;
    for (auto [name, value] : request->fields) {
        // The record's last field travels with the "*" that the decoder takes off.
        if (request->call == Request::WriteRecord && name == "R10") value += '*';
        ascii = ascii && std::all_of(value.begin(), value.end(), [](char c) { return c >= 0; });
        fields.push_back({name, value});
    }
    // Form escapes that make valid UTF-8 are read as UTF-8, so only ASCII is sure to come back
    // through the Windows-1251 escapes the client writes.
    if (route.style == BodyStyle::Form && !ascii) return 0;
    const auto body = route.style == BodyStyle::Fields ? fieldsBody(fields) : formBody(fields);
    fuzz::require(body.has_value());
    const auto again = service::decodeRequest(service, *body);
    fuzz::require(again && again->call == request->call && again->fields == request->fields);
    return 0;
}

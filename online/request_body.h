#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirra {

// One name=value entry of a request body, in UTF-8. Selectors such as "label0=0" are the name
// "label0" with the value "0".
struct BodyField {
    std::string name;
    std::string value;
};

// The raw Fields body: name=value joined by "&", as Windows-1251 bytes, nothing escaped.
// nullopt when a name or value holds "&" or "=" (they would shift the fields the service reads)
// or a character Windows-1251 cannot encode.
std::optional<std::string> fieldsBody(const std::vector<BodyField>& fields);

// The Form body: each name and value percent-encoded from Windows-1251 bytes, an empty entry
// between two fields ("nick=A&&pw=B"), as the LF CR line list of the form post leaves it.
// nullopt for a character Windows-1251 cannot encode.
std::optional<std::string> formBody(const std::vector<BodyField>& fields);

}  // namespace kirra

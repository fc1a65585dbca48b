#pragma once

#include <string>
#include <string_view>

namespace kirra {

// Free text the player types (a city, a chat line) goes into a raw Fields body: "&" or "=" would
// shift the fields the service reads, and the body is Windows-1251. Inputs refuse such text.
bool fitsFieldsBody(std::string_view text);

// The password as the requests send it: " ", "#" and "$" would break the reply's fields, so
// each becomes "-".
std::string requestPassword(std::string_view password);

}  // namespace kirra

#include "cp1251.h"

#include <iconv.h>

namespace kirra {

namespace {

std::optional<std::string> convert(std::string_view in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::optional<std::string> cp1251ToUtf8(std::string_view bytes) {
    return convert(bytes, "UTF-8", "WINDOWS-1251");
}

std::optional<std::string> utf8ToCp1251(std::string_view text) {
    return convert(text, "WINDOWS-1251", "UTF-8");
}

}  // namespace kirra

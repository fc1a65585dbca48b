#include "cp1251.h"

#include <iconv.h>

namespace kirra {

namespace {

// One conversion direction. Opening a descriptor costs more than most conversions, so each
// thread keeps its own (a descriptor must not be shared between threads).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (usable()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::optional<std::string> operator()(std::string_view in) {
        if (!usable()) return std::nullopt;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // forget what a failed conversion left
        std::string out(in.size() * 4 + 4, '\0');
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
        if (rc == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

}  // namespace

std::optional<std::string> cp1251ToUtf8(std::string_view bytes) {
    thread_local Converter toUtf8("UTF-8", "WINDOWS-1251");
    return toUtf8(bytes);
}

std::optional<std::string> utf8ToCp1251(std::string_view text) {
    thread_local Converter toCp1251("WINDOWS-1251", "UTF-8");
    return toCp1251(text);
}

}  // namespace kirra

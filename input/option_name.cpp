#include "input/option_name.h"

namespace optioninput {

namespace {

// The length in bytes of the control or line-breaking character that starts
// `rest`, or 0. C0 and DEL are single bytes; C1 (U+0080–U+009F, NEL among
// them) is two bytes in UTF-8, and the line and paragraph separators
// (U+2028, U+2029) three.
std::size_t breakingCharacterAt(std::string_view rest) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    if (byte(0) < 0x20 || byte(0) == 0x7F)
        return rest.starts_with("\r\n") ? 2 : 1;
    if (rest.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F)
        return 2;
    if (rest.starts_with("\u2028") || rest.starts_with("\u2029"))
        return 3;
    return 0;
}

} // namespace

std::string singleLineName(std::string_view typed) {
    std::string name;
    name.reserve(typed.size());
    while (!typed.empty()) {
        const std::size_t length = breakingCharacterAt(typed);
        name += length == 0 ? typed.front() : ' ';
        typed.remove_prefix(length == 0 ? 1 : length);
    }
    return name;
}

} // namespace optioninput

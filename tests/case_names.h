#pragma once

#include <cctype>
#include <cstddef>
#include <string>

// A test name for a row of typed text: its position, then the letters and
// digits of the text ("3_1E3" for "1E+3"), so that `ctest -N` lists plain,
// distinct identifiers.
inline std::string caseName(std::size_t index, const std::string& text) {
    std::string name = std::to_string(index);
    if (!text.empty())
        name += '_';
    for (unsigned char ch : text)
        if (std::isalnum(ch) != 0)
            name += static_cast<char>(ch);
    return name;
}

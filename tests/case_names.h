#pragma once

#include <cctype>
#include <cstddef>
#include <string>

// A test name for a row of typed text: its position, then the text with
// letters and digits as they stand and signs, points, commas and blanks
// spelled out ("3_minus_1E_plus_3" for "-1E+3"), so that `ctest -N` lists
// plain identifiers that tell "1e-400" from "-1e-400". Other characters are
// left out.
// The word a sign, point, comma or blank is spelled as, or null.
inline const char* spelledOut(unsigned char ch) {
    switch (ch) {
    case '-':
        return "minus";
    case '+':
        return "plus";
    case '.':
        return "point";
    case ',':
        return "comma";
    case ' ':
        return "blank";
    default:
        return nullptr;
    }
}

inline std::string caseName(std::size_t index, const std::string& text) {
    std::string name = std::to_string(index);
    bool inWord = false; // whether the name ends in letters and digits of the text
    for (const unsigned char ch : text) {
        if (std::isalnum(ch) != 0) {
            if (!inWord)
                name += '_';
            name += static_cast<char>(ch);
            inWord = true;
        } else if (const char* word = spelledOut(ch)) {
            name += '_';
            name += word;
            inWord = false;
        }
    }
    return name;
}

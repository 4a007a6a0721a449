#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The user guide's text (docs/navod.md), read once.
inline const std::string& guide() {
    static const std::string text = [] {
        std::ifstream file(KELLY_GUIDE);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }();
    return text;
}

#pragma once

#include <cstdint>
#include <string_view>

// A fixed seed for the random cases named `label`: its FNV-1a hash, the same
// with every compiler and standard library (std::hash is not).
constexpr std::uint64_t seedFor(std::string_view label) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char ch : label) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 1099511628211ULL;
    }
    return hash;
}

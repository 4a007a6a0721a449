#pragma once

#include <optional>
#include <string_view>

// Reads a number typed into the new-option dialog (UTF-8):
//   [white space] [+|-] digits [. [digits]] | . digits  [(e|E) [+|-] digits] [white space]
// Surrounding Unicode white space (U+00A0 too) is ignored. Hexadecimal, decimal
// commas, "inf"/"nan", underscores and non-ASCII digits are not numbers.
// Too large a magnitude reads as ±infinity, too small as ±0.
// Returns nothing when the text is not a number. Independent of the locale.
std::optional<double> parseNumber(std::string_view text);

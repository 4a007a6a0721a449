#include "reference/reference_display.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string_view>

// The number display written plainly, a string per part, as it first was:
// the program's own writes straight into the report's text, and the
// differential test and the fuzzer hold the two against each other.
namespace reference {

namespace {

// A finite double as its shortest round-trip decimal digits: ±0.d1d2d3… × 10^(exponent+1),
// i.e. d1.d2d3… × 10^exponent.
struct ShortestDigits {
    bool negative;
    std::string digits; // significant digits, no point
    int exponent;       // decimal exponent of the first digit
};

ShortestDigits shortestDigits(double x) {
    // e.g. "-1.2345e+01"
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));

    ShortestDigits result{scientific.front() == '-', {}, 0};
    if (result.negative)
        scientific.remove_prefix(1);
    const auto exponentMark = scientific.find('e');
    for (char ch : scientific.substr(0, exponentMark))
        if (ch != '.')
            result.digits += ch;
    std::string_view exponentText = scientific.substr(exponentMark + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), result.exponent);
    return result;
}

// "1.5e-07", "1e+16": the first digit, the rest after a point, a signed exponent of at least two digits.
std::string scientificNotation(const ShortestDigits& number) {
    std::string text = number.negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += '.';
        text += number.digits.substr(1);
    }
    text += number.exponent < 0 ? "e-" : "e+";
    const std::string exponent = std::to_string(std::abs(number.exponent));
    if (exponent.size() < 2)
        text += '0';
    return text + exponent;
}

// "0.0001", "2.0", "123.45": plain notation with at least one digit after the point.
std::string plainNotation(const ShortestDigits& number) {
    std::string text = number.negative ? "-" : "";
    if (number.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-number.exponent - 1), '0');
        return text + number.digits;
    }
    const auto integerDigits = static_cast<std::size_t>(number.exponent) + 1;
    if (number.digits.size() <= integerDigits) {
        text += number.digits;
        text.append(integerDigits - number.digits.size(), '0');
        return text + ".0";
    }
    return text + number.digits.substr(0, integerDigits) + '.' + number.digits.substr(integerDigits);
}

} // namespace

std::string displayNumber(double x) {
    if (std::isnan(x))
        return "nan";
    if (std::isinf(x))
        return x < 0 ? "-inf" : "inf";
    const ShortestDigits number = shortestDigits(x);
    if (number.exponent < -4 || number.exponent >= 16)
        return scientificNotation(number);
    return plainNotation(number);
}

double roundTo6(double x) {
    if (!std::isfinite(x))
        return x;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t before = uselocale(cLocale);
    char decimal[400]; // the largest double has 309 integer digits
    std::snprintf(decimal, sizeof decimal, "%.6f", x);
    const double rounded = std::strtod(decimal, nullptr);
    uselocale(before);
    return rounded;
}

std::string displayStake(double stake) { return displayNumber(roundTo6(stake)); }

std::string displayReserve(bool isIntegerOne, double value) { return isIntegerOne ? "1" : displayStake(value); }

} // namespace reference

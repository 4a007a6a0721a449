/*
 * Formats numbers by way of the locale-independent to_chars and from_chars; a reserve is printed
 * as an integer or rounded to six decimals first, then displayed in its shortest round-trip form.
 */
#include "solver/number_display.h"

#include <charconv>
#include <cmath>
#include <string_view>

double roundTo6(double x) {
    if (!std::isfinite(x))
        return x;
    // The largest double has 309 integer digits; add sign, point and 6 decimals.
    char buffer[330];
    // Rounds through decimal text: 1.23456789 is written as 1.234568 and read back as the nearest
    // double.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
    double rounded = 0;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

std::string displayNumber(double x) {
    if (std::isnan(x))
        return "nan";
    if (std::isinf(x))
        return x < 0 ? "-inf" : "inf";

    // Shortest round-trip digits, e.g. "-1.2345e+01".
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    const std::string_view scientific(buffer, written.ptr - buffer);

    const auto exponentMark = scientific.find('e');
    std::string_view exponentText = scientific.substr(exponentMark + 1);
    // from_chars takes a minus sign but no plus: "+01" would not parse and would leave the
    // exponent 0.
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Exponents from -4 to 15 are spelled out: 0.0001 stays plain, 0.00001 becomes 1e-05.
    if (exponent < -4 || exponent >= 16)
        return std::string(scientific);

    const bool negative = scientific.front() == '-';
    std::string digits;
    for (char ch : scientific.substr(negative ? 1 : 0, exponentMark - (negative ? 1 : 0)))
        if (ch != '.')
            digits += ch;

    std::string plain = negative ? "-" : "";
    if (exponent < 0) {
        plain += "0.";
        // For 1.2e-03 two zeros precede the digits 12, giving 0.0012.
        plain.append(static_cast<std::size_t>(-exponent - 1), '0');
        plain += digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        // 1.5e+03 needs four integer digits but has two, so it is padded to 1500.0; 1.2345e+01
        // splits after two into 12.345.
        if (digits.size() <= integerDigits) {
            plain += digits;
            plain.append(integerDigits - digits.size(), '0');
            plain += ".0";
        } else {
            plain += digits.substr(0, integerDigits);
            plain += '.';
            plain += digits.substr(integerDigits);
        }
    }
    return plain;
}

std::string displayReserve(const Reserve& reserve) {
    if (reserve.isInteger)
        return std::to_string(static_cast<long long>(reserve.value));
    return displayNumber(roundTo6(reserve.value));
}

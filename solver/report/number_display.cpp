#include "solver/report/number_display.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

double roundTo6(double x) {
    if (!std::isfinite(x))
        return x;
    // The largest double has 309 integer digits; add sign, point and 6 decimals.
    char buffer[330];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
    double rounded = 0;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

namespace {

char* copy(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

char* repeat(char* out, char ch, std::size_t count) { return std::fill_n(out, count, ch); }

// A finite double as its shortest round-trip digits d1d2d3…, the first of
// them worth 10^exponent.
struct ShortestDigits {
    bool negative = false;
    char digits[17] = {};
    std::size_t count = 0;
    int exponent = 0;
};

ShortestDigits shortestDigits(double x) {
    // The shortest round-trip digits in scientific notation, "-1.2345e+01".
    char scientific[kLongestNumber];
    const char* const end =
        std::to_chars(scientific, scientific + sizeof scientific, x, std::chars_format::scientific).ptr;
    ShortestDigits number;
    const char* cursor = scientific;
    number.negative = *cursor == '-';
    if (number.negative)
        ++cursor;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor != '.')
            number.digits[number.count++] = *cursor;
    }
    const char* exponentText = cursor + 1;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, end, number.exponent);
    return number;
}

// "1.5e-07", "1e+16": the first digit, the rest after a point, a signed
// exponent of at least two digits.
char* writeScientific(char* out, const ShortestDigits& number) {
    *out++ = number.digits[0];
    if (number.count > 1) {
        *out++ = '.';
        out = std::copy(number.digits + 1, number.digits + number.count, out);
    }
    *out++ = 'e';
    *out++ = number.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(number.exponent);
    if (magnitude < 10)
        *out++ = '0';
    return std::to_chars(out, out + 3, magnitude).ptr;
}

// "0.0001", "2.0", "123.45": plain, with at least one digit after the point.
char* writePlain(char* out, const ShortestDigits& number) {
    const char* const digits = number.digits;
    if (number.exponent < 0) {
        out = copy(out, "0.");
        out = repeat(out, '0', static_cast<std::size_t>(-number.exponent - 1));
        return std::copy(digits, digits + number.count, out);
    }
    const auto integerDigits = static_cast<std::size_t>(number.exponent) + 1;
    if (number.count <= integerDigits) {
        out = std::copy(digits, digits + number.count, out);
        out = repeat(out, '0', integerDigits - number.count);
        return copy(out, ".0");
    }
    out = std::copy(digits, digits + integerDigits, out);
    *out++ = '.';
    return std::copy(digits + integerDigits, digits + number.count, out);
}

// Writes the display of `x` at `out` and returns its end.
char* writeNumber(char* out, double x) {
    if (std::isnan(x))
        return copy(out, "nan");
    if (std::isinf(x))
        return copy(out, x < 0 ? "-inf" : "inf");
    const ShortestDigits number = shortestDigits(x);
    if (number.negative)
        *out++ = '-';
    if (number.exponent < -4 || number.exponent >= 16)
        return writeScientific(out, number);
    return writePlain(out, number);
}

void appendNumber(std::string& text, double x) {
    char buffer[kLongestNumber];
    text.append(buffer, writeNumber(buffer, x));
}

} // namespace

void appendOdds(std::string& text, double odds) { appendNumber(text, odds); }
void appendStake(std::string& text, double stake) { appendNumber(text, roundTo6(stake)); }
void appendReserve(std::string& text, const Reserve& reserve) {
    if (reserve.isInteger)
        text += std::to_string(static_cast<long long>(reserve.value));
    else
        appendStake(text, reserve.value);
}

#include "solver/report/number_display.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

// Room for any number shown: a sign, 17 digits, a point, "0.000" before the
// digits or a five-character exponent after them.
constexpr std::size_t kLongestNumber = 32;

char* copy(char* out, const char* text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

char* repeat(char* out, char ch, std::size_t count) {
    std::memset(out, ch, count);
    return out + count;
}

// Writes the display of `x` at `out` and returns its end.
char* writeNumber(char* out, double x) {
    if (std::isnan(x))
        return copy(out, "nan");
    if (std::isinf(x))
        return copy(out, x < 0 ? "-inf" : "inf");

    // The shortest round-trip digits in scientific notation, "-1.2345e+01":
    // the significant digits are split around the point, then the exponent.
    char scientific[kLongestNumber];
    const char* const end =
        std::to_chars(scientific, scientific + sizeof scientific, x, std::chars_format::scientific).ptr;
    const char* cursor = scientific;
    if (*cursor == '-')
        *out++ = *cursor++;
    char digits[20];
    std::size_t count = 0;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor != '.')
            digits[count++] = *cursor;
    }
    int exponent = 0;
    const char* exponentText = cursor + 1;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, end, exponent);

    if (exponent < -4 || exponent >= 16) {
        // "1.5e-07", "1e+16": a signed exponent of at least two digits.
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            *out++ = '0';
        return std::to_chars(out, out + 4, magnitude).ptr;
    }
    // "0.0001", "2.0", "123.45": plain, with at least one digit after the point.
    if (exponent < 0) {
        out = copy(out, "0.");
        out = repeat(out, '0', static_cast<std::size_t>(-exponent - 1));
        return std::copy(digits, digits + count, out);
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (count <= integerDigits) {
        out = std::copy(digits, digits + count, out);
        out = repeat(out, '0', integerDigits - count);
        return copy(out, ".0");
    }
    out = std::copy(digits, digits + integerDigits, out);
    *out++ = '.';
    return std::copy(digits + integerDigits, digits + count, out);
}

void appendNumber(std::string& text, double x) {
    char buffer[kLongestNumber];
    text.append(buffer, writeNumber(buffer, x));
}

} // namespace

std::string displayNumber(double x) {
    std::string text;
    appendNumber(text, x);
    return text;
}

void appendOdds(std::string& text, double odds) { appendNumber(text, odds); }
void appendStake(std::string& text, double stake) { appendNumber(text, roundTo6(stake)); }
void appendReserve(std::string& text, const Reserve& reserve) {
    if (reserve.isInteger)
        text += std::to_string(static_cast<long long>(reserve.value));
    else
        appendStake(text, reserve.value);
}

std::string displayOdds(double odds) { return displayNumber(odds); }
std::string displayStake(double stake) { return displayNumber(roundTo6(stake)); }
std::string displayReserve(const Reserve& reserve) {
    std::string text;
    appendReserve(text, reserve);
    return text;
}

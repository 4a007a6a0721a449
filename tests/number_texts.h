#pragma once

#include <iomanip>
#include <limits>
#include <ostream>

// Texts typed as odds or probability, shared by the number syntax tests and
// the fuzzer's seed corpus.
namespace numbertexts {

struct Number {
    const char* text;
    double value;
};

// The text as typed, and the value it reads as to the last bit.
inline void PrintTo(const Number& number, std::ostream* os) {
    *os << '"' << number.text << "\" as " << std::setprecision(17) << number.value;
}

inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline constexpr Number kNumbers[] = {
    {"2", 2},
    {" 2 ", 2},
    {"\t1.5\n", 1.5},
    {"\u00A02\u00A0", 2},
    {"\u30000.5\u2003", 0.5},
    {".5", 0.5},
    {"5.", 5},
    {"+3", 3},
    {"-0.1", -0.1},
    {"-0", -0.0},
    {"007", 7},
    {"1e3", 1000},
    {"1E+3", 1000},
    {"2.5e-1", 0.25},
    {".5e1", 5},
    {"5.e-1", 0.5},
    {"0.1234565", 0.1234565},
    {"0.30000000000000004", 0.1 + 0.2},
    {"1e400", kInf},
    {"-1e400", -kInf},
    {"123456789e99999999999999999999", kInf},
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"0.0000000001e-99999999999999999999", 0.0},
    {"0e99999999999999999999", 0.0},
    {"1000000000000000000000000000000e-440", 0.0},
    {"4.9406564584124654e-324", 5e-324},
    {"2.4703282292062328e-324", 5e-324},
    {"1.7976931348623158e308", 1.7976931348623157e308},
};

inline constexpr const char* kNotNumbers[] = {
    "",
    " ",
    "\u00A0",
    "1,5",
    "0x10",
    "0x1p3",
    "inf",
    "-inf",
    "infinity",
    "nan",
    "NaN",
    "1_000",
    "\u0661\u0662",
    "\uFF11\uFF12",
    ".",
    "+",
    "-",
    "e5",
    "1e",
    "1e+",
    "--1",
    "+-1",
    "1.2.3",
    "1 2",
    "1e5.5",
    "\u200B1",
    "1\u200B",
    "١",
    "½",
    "1d",
    "1f",
    "\xFF"
    "1",
    "1\xC2",
    // Malformed UTF-8 is not white space, even where it seems to spell a
    // blank: overlong forms, encoded surrogates, truncated sequences, code
    // points beyond U+10FFFF, stray continuation bytes.
    "\xC0\xA0"
    "5",
    "5\xC0\xA0",
    "\xC1\x80"
    "5",
    "\xE0\x80\xA0"
    "5",
    "\xF0\x80\x80\xA0"
    "5",
    "\xE0\x82\xA0"
    "5",
    "5\xED\xA0\x80",
    "\xED\xBF\xBF"
    "5",
    "\xE3\x80"
    "5",
    "5\xE3\x80",
    "\xF4\x90\x80\x80"
    "5",
    "\x80"
    "5",
    "5\xA0",
};

} // namespace numbertexts

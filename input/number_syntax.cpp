#include "input/number_syntax.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Unicode White_Space code points.
bool isWhiteSpace(char32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680
           || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F
           || cp == 0x3000;
}

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t sequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0x80)
        return 1;
    if ((byte & 0xE0) == 0xC0)
        return 2;
    if ((byte & 0xF0) == 0xE0)
        return 3;
    if ((byte & 0xF8) == 0xF0)
        return 4;
    return 1; // a stray byte: never white space
}

// Decodes one UTF-8 sequence; nothing when it is malformed.
std::optional<char32_t> decode(std::string_view sequence) {
    if (sequence.empty() || sequenceLength(sequence.front()) != sequence.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(sequence.front());
    if (sequence.size() == 1)
        return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
    const unsigned leadBits = sequence.size() == 2 ? 0x1F : sequence.size() == 3 ? 0x0F : 0x07;
    char32_t cp = lead & leadBits;
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        if (!isContinuationByte(sequence[i]))
            return std::nullopt;
        cp = (cp << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    }
    // An overlong form ("\xC0\xA0" for a blank), an encoded surrogate or a code
    // point beyond U+10FFFF is malformed, not the character it seems to spell.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallestOfLength[sequence.size()] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return std::nullopt;
    return cp;
}

std::string_view trimWhiteSpace(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = std::min(sequenceLength(text.front()), text.size());
        const auto cp = decode(text.substr(0, length));
        if (!cp || !isWhiteSpace(*cp))
            break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && isContinuationByte(text[start]))
            --start;
        const auto cp = decode(text.substr(start));
        if (!cp || !isWhiteSpace(*cp))
            break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t count = 0;
    while (from + count < text.size() && isDigit(text[from + count]))
        ++count;
    return count;
}

// Decimal exponent of the leading significant digit of an unsigned number that
// passed the grammar, saturated far beyond the range of doubles. Only its sign
// matters: it tells an overflow from an underflow.
long long leadingDigitExponent(std::string_view number) {
    const std::size_t exponentMark = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentMark);
    long long exponent = 0;
    if (exponentMark != std::string_view::npos) {
        std::string_view digits = number.substr(exponentMark + 1);
        const bool negative = digits.front() == '-';
        if (digits.front() == '+' || digits.front() == '-')
            digits.remove_prefix(1);
        for (char ch : digits)
            exponent = std::min(exponent * 10 + (ch - '0'), 1'000'000'000'000LL);
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    const auto position = static_cast<long long>(firstSignificant);
    const auto pointPosition = static_cast<long long>(point);
    return exponent + (position < pointPosition ? pointPosition - position - 1 : pointPosition - position);
}

// The whole grammar of an unsigned number, checked here because the standard
// parser would also take "inf", "nan" and a prefix of the text:
//   digits [. [digits]] | . digits, then optionally (e|E) [+|-] digits.
bool isUnsignedNumber(std::string_view text) {
    std::size_t pos = countDigits(text, 0);
    std::size_t significandDigits = pos;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction = countDigits(text, pos + 1);
        significandDigits += fraction;
        pos += 1 + fraction;
    }
    if (significandDigits == 0)
        return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        const std::size_t exponentDigits = countDigits(text, pos);
        if (exponentDigits == 0)
            return false;
        pos += exponentDigits;
    }
    return pos == text.size();
}

// The nearest double to an unsigned number that passed the grammar; too large
// a magnitude gives infinity, too small a magnitude zero.
double toDouble(std::string_view number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return leadingDigitExponent(number) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    text = trimWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isUnsignedNumber(text))
        return std::nullopt;
    const double value = toDouble(text);
    return negative ? -value : value;
}

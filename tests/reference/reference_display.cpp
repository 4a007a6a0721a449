#include "reference/reference_display.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string_view>

// The number display by a route of its own: the digits from printf's "%.Ne"
// in the C locale, the shortest that strtod reads back to the same double,
// where the program takes std::to_chars's shortest form and writes it
// straight into the report's text. The differential test and the fuzzer
// hold the two against each other.
namespace reference {

namespace {

// The C locale for this thread while it lives, whatever the program's.
class InTheCLocale {
public:
    InTheCLocale()
        : before_(uselocale(cLocale())) {}
    ~InTheCLocale() { uselocale(before_); }
    InTheCLocale(const InTheCLocale&) = delete;
    InTheCLocale& operator=(const InTheCLocale&) = delete;

private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        return c;
    }
    locale_t before_;
};

// A decimal number d.ddd × 10^exponent, with its sign.
struct Decimal {
    bool negative;
    std::string digits; // significant digits, no point
    int exponent;       // decimal exponent of the first digit
};

// printf's "-1.2345e+01" taken apart.
Decimal fromScientific(std::string_view text) {
    Decimal number{text.front() == '-', {}, 0};
    if (number.negative)
        text.remove_prefix(1);
    const auto exponentMark = text.find('e');
    for (const char ch : text.substr(0, exponentMark))
        if (ch != '.')
            number.digits += ch;
    number.exponent = std::atoi(std::string(text.substr(exponentMark + 1)).c_str());
    return number;
}

bool readsBackAs(const Decimal& number, double x) {
    std::string text = number.negative ? "-" : "";
    text += number.digits.front();
    text += '.';
    text += number.digits.substr(1);
    text += 'e' + std::to_string(number.exponent);
    const double back = std::strtod(text.c_str(), nullptr);
    return back == x && std::signbit(back) == std::signbit(x);
}

// The number one unit in its last digit further from zero, or nearer to it,
// with as many digits.
Decimal stepped(Decimal number, bool away) {
    std::string& digits = number.digits;
    std::size_t i = digits.size();
    if (away) {
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) { // 9.99 becomes 10.00, that is 1.00 × 10 to one more
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++number.exponent;
        } else {
            ++digits[i - 1];
        }
    } else {
        while (i > 0 && digits[i - 1] == '0')
            digits[--i] = '9';
        if (i > 0)
            --digits[i - 1];
        if (digits.front() == '0') { // 1.00 becomes 0.999, that is 9.99 × 10 to one less
            digits.erase(digits.begin());
            digits.push_back('9');
            --number.exponent;
        }
    }
    return number;
}

// The digits of x at `precision` + 1 significant digits that read back to
// x, the nearest to x among them: printf's correctly rounded digits when they
// read back, else the neighbour that does (next to a power of two, where the
// doubles below lie twice as close as those above, only a neighbour may).
std::optional<Decimal> readingBack(double x, int precision) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", precision, x);
    const Decimal nearest = fromScientific(text);
    if (readsBackAs(nearest, x))
        return nearest;
    for (const bool away : {true, false}) {
        const Decimal neighbour = stepped(nearest, away);
        if (readsBackAs(neighbour, x))
            return neighbour;
    }
    return std::nullopt;
}

// The shortest digits that read back to x. Seventeen always do, and more
// digits read back whenever fewer do, so the shortest is found by halving,
// after a first look at sixteen, which most doubles need.
Decimal shortestDigits(double x) {
    const InTheCLocale cLocale;
    int fails = -1; // the largest precision known not to read back
    int reads = 16; // the smallest known to
    (readingBack(x, 15) ? reads : fails) = 15;
    while (reads - fails > 1) {
        const int middle = (fails + reads) / 2;
        (readingBack(x, middle) ? reads : fails) = middle;
    }
    return *readingBack(x, reads);
}

// "1.5e-07", "1e+16": the first digit, the rest after a point, a signed exponent of at least two digits.
std::string scientificNotation(const Decimal& number) {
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
std::string plainNotation(const Decimal& number) {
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
    const Decimal number = shortestDigits(x);
    if (number.exponent < -4 || number.exponent >= 16)
        return scientificNotation(number);
    return plainNotation(number);
}

double roundTo6(double x) {
    if (!std::isfinite(x))
        return x;
    const InTheCLocale cLocale;
    char decimal[400]; // the largest double has 309 integer digits
    std::snprintf(decimal, sizeof decimal, "%.6f", x);
    return std::strtod(decimal, nullptr);
}

std::string displayStake(double stake) { return displayNumber(roundTo6(stake)); }

std::string displayReserve(bool isIntegerOne, double value) { return isIntegerOne ? "1" : displayStake(value); }

} // namespace reference

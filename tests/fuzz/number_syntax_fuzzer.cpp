// Fuzzes the number syntax and the new-option checks against a small
// reference written independently of them:
//  - the text is strict UTF-8; Unicode white space around it is dropped;
//  - what remains is [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
//  - the value is what glibc's strtod reads in the C locale, correctly rounded,
//    ±infinity on overflow and ±0 on underflow.
// The whole input is one typed number; split at NUL bytes it is also the name,
// odds and probability of one press of "OK".
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_syntax.h"
#include "input/option_input.h"

namespace {

// Code points of well-formed UTF-8, by the byte ranges of the Unicode
// standard's table of well-formed sequences; nothing when any byte is off.
std::optional<std::vector<char32_t>> decodeStrict(std::string_view text) {
    struct Range {
        unsigned char low, high;
    };
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::vector<Range> rest;
        char32_t cp = 0;
        if (lead <= 0x7F) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            cp = lead & 0x1F;
            rest = {{0x80, 0xBF}};
        } else if (lead == 0xE0) {
            cp = lead & 0x0F;
            rest = {{0xA0, 0xBF}, {0x80, 0xBF}};
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            cp = lead & 0x0F;
            rest = {{0x80, 0xBF}, {0x80, 0xBF}};
        } else if (lead == 0xED) {
            cp = lead & 0x0F;
            rest = {{0x80, 0x9F}, {0x80, 0xBF}};
        } else if (lead == 0xF0) {
            cp = lead & 0x07;
            rest = {{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}};
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            cp = lead & 0x07;
            rest = {{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}};
        } else if (lead == 0xF4) {
            cp = lead & 0x07;
            rest = {{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}};
        } else {
            return std::nullopt;
        }
        ++i;
        for (const Range& range : rest) {
            if (i >= text.size())
                return std::nullopt;
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte < range.low || byte > range.high)
                return std::nullopt;
            cp = (cp << 6) | (byte & 0x3F);
            ++i;
        }
        points.push_back(cp);
    }
    return points;
}

bool isUnicodeWhiteSpace(char32_t cp) {
    static const char32_t kWhiteSpace[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
                                           0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                                           0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (char32_t space : kWhiteSpace)
        if (cp == space)
            return true;
    return false;
}

std::optional<double> referenceNumber(std::string_view text) {
    const auto points = decodeStrict(text);
    if (!points)
        return std::nullopt;
    std::size_t first = 0;
    std::size_t last = points->size();
    while (first < last && isUnicodeWhiteSpace((*points)[first]))
        ++first;
    while (last > first && isUnicodeWhiteSpace((*points)[last - 1]))
        --last;
    std::string core;
    for (std::size_t i = first; i < last; ++i) {
        if ((*points)[i] > 0x7F)
            return std::nullopt;
        core += static_cast<char>((*points)[i]);
    }
    static const std::regex kGrammar(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    if (!std::regex_match(core, kGrammar))
        return std::nullopt;
    return std::strtod(core.c_str(), nullptr);
}

bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void checkNumber(std::string_view text) {
    const auto parsed = parseNumber(text);
    const auto expected = referenceNumber(text);
    if (parsed.has_value() != expected.has_value())
        std::abort(); // the two disagree on whether this is a number
    if (parsed && !sameDouble(*parsed, *expected))
        std::abort(); // same number, different double
}

// The dialog's checks, in their order, over the reference number syntax.
optioninput::Verdict referenceCheck(std::string_view name, std::string_view odds, std::string_view prob) {
    bool rejected = false;
    double oddsValue = 0;
    double probValue = 0;
    if (odds.empty()) {
        rejected = true;
    } else if (const auto value = referenceNumber(odds)) {
        if (std::isinf(*value))
            return optioninput::NotANumber{"kurz", std::string(odds), true};
        oddsValue = *value;
        rejected = oddsValue < 1;
    } else {
        return optioninput::NotANumber{"kurz", std::string(odds)};
    }
    if (prob.empty()) {
        rejected = true;
    } else if (const auto value = referenceNumber(prob)) {
        if (std::isinf(*value))
            return optioninput::NotANumber{"pravděpodobnost", std::string(prob), true};
        probValue = *value;
        rejected = rejected || probValue < 0 || probValue > 1;
    } else {
        return optioninput::NotANumber{"pravděpodobnost", std::string(prob)};
    }
    if (rejected || name.empty())
        return optioninput::Rejected{};
    return optioninput::Accepted{Odds{oddsValue}, Probability{probValue}};
}

void checkDialogInput(std::string_view input) {
    std::string_view parts[3];
    for (auto& part : parts) {
        const std::size_t end = std::min(input.find('\0'), input.size());
        part = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    const auto verdict = optioninput::check(parts[0], parts[1], parts[2]);
    const auto expected = referenceCheck(parts[0], parts[1], parts[2]);
    if (verdict.index() != expected.index())
        std::abort();
    if (const auto* accepted = std::get_if<optioninput::Accepted>(&verdict)) {
        const auto& want = std::get<optioninput::Accepted>(expected);
        if (!sameDouble(accepted->odds.value, want.odds.value) || !sameDouble(accepted->prob.value, want.prob.value))
            std::abort();
    }
    if (const auto* notANumber = std::get_if<optioninput::NotANumber>(&verdict)) {
        const auto& want = std::get<optioninput::NotANumber>(expected);
        if (notANumber->field != want.field || notANumber->text != want.text || notANumber->tooLarge != want.tooLarge)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkNumber(input);
    checkDialogInput(input);
    return 0;
}

/*
 * Turns the dialog's three texts into one verdict. Both number texts go through the same reader,
 * and a text it cannot use ends the check before any range or the name is looked at, so "abc" as
 * odds with an empty name gives NotANumber, not Rejected.
 */
#include "input/option_input.h"

#include <cmath>
#include <optional>

#include "input/number_syntax.h"

namespace optioninput {

namespace {

// One number field: empty (rejected), a number, or a text that is not one.
struct Field {
    std::optional<double> value; // nothing when the text is empty
    std::optional<NotANumber> notANumber;
};

Field readField(std::string_view text, const char* fieldName) {
    // White space alone is not empty: it reaches the parser and comes back as not a number.
    if (text.empty())
        return {};
    const std::optional<double> parsed = parseNumber(text);
    if (!parsed)
        return {std::nullopt, NotANumber{fieldName, std::string(text)}};
    if (!std::isfinite(*parsed))
        return {std::nullopt, NotANumber{fieldName, std::string(text), true}};
    return {parsed, std::nullopt};
}

} // namespace

Verdict check(std::string_view name, std::string_view oddsText, std::string_view probText) {
    const Field odds = readField(oddsText, "kurz");
    if (odds.notANumber)
        return *odds.notANumber;
    const Field prob = readField(probText, "pravděpodobnost");
    if (prob.notANumber)
        return *prob.notANumber;

    // The empty case is tested first because the comparison dereferences the value. The limits
    // themselves pass: odds of 1, probabilities of 0 and 1.
    const bool oddsRejected = !odds.value || *odds.value < 1;
    const bool probRejected = !prob.value || *prob.value < 0 || *prob.value > 1;
    if (oddsRejected || probRejected || name.empty())
        return Rejected{};
    return Accepted{Odds{*odds.value}, Probability{*prob.value}};
}

std::string diagnostic(const NotANumber& notANumber) {
    return "Nová možnost nebyla přidána: " + notANumber.field + " „" + notANumber.text + "“ "
           + (notANumber.tooLarge ? "je příliš velké číslo." : "není číslo.");
}

} // namespace optioninput

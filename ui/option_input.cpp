/*
 * Judges the three texts of a new option and returns one verdict: the parsed numbers, a plain
 * rejection, or the text that is no number, which diagnostic() then puts into words.
 */
#include "ui/option_input.h"

#include <optional>

#include "ui/number_syntax.h"

namespace optioninput {

Verdict check(std::string_view name, std::string_view oddsText, std::string_view probText) {
    double odds = 0;
    // A rejection is only noted until both texts are parsed: odds of 0.5 with an unparsable
    // probability still yield NotANumber, not Rejected.
    bool rejected = oddsText.empty();
    if (!rejected) {
        const std::optional<double> parsed = parseNumber(oddsText);
        if (!parsed)
            return NotANumber{"kurz", std::string(oddsText)};
        odds = *parsed;
        rejected = odds < 1;
    }

    double prob = 0;
    if (probText.empty()) {
        rejected = true;
    } else {
        const std::optional<double> parsed = parseNumber(probText);
        if (!parsed)
            return NotANumber{"pravděpodobnost", std::string(probText)};
        prob = *parsed;
        rejected = rejected || prob < 0 || prob > 1;
    }

    if (rejected || name.empty())
        return Rejected{};
    return Accepted{odds, prob};
}

std::string diagnostic(const NotANumber& notANumber) {
    return "Nová možnost nebyla přidána: " + notANumber.field + " „" + notANumber.text
           + "“ není číslo.";
}

} // namespace optioninput


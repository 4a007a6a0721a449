#pragma once

#include <string>
#include <string_view>

namespace optioninput {

// The name as the program takes it: one line. A name pasted from a web page
// may bring line breaks and tabs with it, and each of them would break the
// report's line for that option in two. Each line break (LF, CR, CRLF,
// U+0085, U+2028, U+2029), tab and other control character becomes one
// blank, as a single-line field shows it; the rest stays as typed. `typed`
// is UTF-8.
std::string singleLineName(std::string_view typed);

} // namespace optioninput

#pragma once

#include <ostream>
#include <string_view>

// The one writer of diagnostics: a line for an action that stopped, on the
// stream the windows were given (the standard error stream in the program,
// a string stream in the tests).
inline void writeDiagnostic(std::ostream& stream, std::string_view line) { stream << line << std::endl; }

#pragma once

#include <string>

#include "solver/reserve.h"

namespace reference {

// The number display rule as the program's (solver/report/number_display.h),
// written independently of it.
std::string displayNumber(double x);
std::string displayReserve(const Reserve& reserve);

} // namespace reference

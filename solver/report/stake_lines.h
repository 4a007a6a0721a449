#pragma once

#include <cstddef>
#include <string>

// How the report writes its stake lines, for anything that must write the
// same lines at the same cost: the report itself, and the benchmark's floor,
// the least a press must do.

// One stake line, "Vsadit na možnost {name} s kurzem {odds} částku: {stake}\n",
// both numbers through the number display.
void appendStakeLine(std::string& text, const std::string& name, double odds, double stake);

// Makes room for `bytes` more of `text` at once, in memory quick to fill
// (huge_pages.h): a million stake lines run to tens of megabytes.
void reserveReportText(std::string& text, std::size_t bytes);

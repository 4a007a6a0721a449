#pragma once

#include <cstdint>

// A place in the preorder layout as the bookkeeping stores it, and every count
// of places. 32 bits halve the layout and the indices over it; a tree of more
// than 2^32 options would not fit in memory (each takes over 100 bytes), so
// no position or count of them overflows it.
using Position = std::uint32_t;

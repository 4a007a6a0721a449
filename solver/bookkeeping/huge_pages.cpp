/*
 * Asks Linux to back the whole huge pages inside a memory range with huge pages; elsewhere it does
 * nothing.
 */
#include "solver/bookkeeping/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void adviseHugePages(void* begin, void* end) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    // Rounds inwards: a range from 3 to 9 MiB advises only 4 to 8.
    const std::uintptr_t first = (start + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / kHugePage * kHugePage;
    if (first < last)
        madvise(static_cast<char*>(begin) + (first - start), last - first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)end;
#endif
}

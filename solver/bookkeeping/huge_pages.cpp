#include "solver/bookkeeping/huge_pages.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

} // namespace

void adviseHugePages(void* memory, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (start + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t last = (start + bytes) / kHugePage * kHugePage;
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)bytes;
#endif
}

// Not aligned to a huge page: the part of one at either end of an array
// stays in small pages. Arrays each aligned to a huge page made the search
// of a deep tree 5–12 % slower here, most likely because the entries of one
// index in several arrays then shared the same sets of the caches.
void* allocateOnHugePages(std::size_t bytes) {
    void* memory = ::operator new(bytes);
    if (bytes >= kHugePage)
        adviseHugePages(memory, bytes);
    return memory;
}

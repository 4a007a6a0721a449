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

// Not aligned to a huge page: the part of one at either end stays in small
// pages. Arrays that all began at the start of a huge page would keep their
// entries of one index at the same place in the caches, and a walk reading
// several of them at one position would push its own entries out (measured:
// a deep tree 5–10 % slower to search).
void* allocateOnHugePages(std::size_t bytes) {
    void* memory = ::operator new(bytes);
    if (bytes >= kHugePage)
        adviseHugePages(memory, bytes);
    return memory;
}

void deallocateFromHugePages(void* memory, std::size_t bytes) noexcept { ::operator delete(memory, bytes); }

#pragma once

#include <cstddef>
#include <new>
#include <vector>

// Memory that a search at a million options fills afresh: the arrays that
// grow with the tree, and the report's text. Each runs to megabytes.
//
// The first write to each page of fresh memory is a fault into the kernel,
// dear on any machine and dearer in a virtual one. With pages of 4 KiB a
// million options took tens of thousands of them, up to half of a first
// press. So memory of 2 MiB or more is asked of the kernel as huge
// pages of 2 MiB, one fault where small pages take 512 (Linux's transparent
// huge pages, which by default the system grants when asked). The request
// is a hint: refused, the memory is the same, only slower to fill.

// Asks for huge pages for the whole pages of 2 MiB within [memory, memory +
// bytes). To be of use, before they are first written.
void adviseHugePages(void* memory, std::size_t bytes);

// From 2 MiB up, memory advised as above; less, the heap's as usual. Either
// is given back with `::operator delete`.
void* allocateOnHugePages(std::size_t bytes);

template <typename T>
struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>& /*stateless*/) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(allocateOnHugePages(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t /*count*/) noexcept { ::operator delete(memory); }
    template <typename U>
    bool operator==(const HugePageAllocator<U>& /*stateless*/) const noexcept {
        return true;
    }
};

// An array that grows with the tree.
template <typename T>
using HugePageVector = std::vector<T, HugePageAllocator<T>>;

#include "model/node_pool.h"

#include <cstdint>
#include <new>

#include <sanitizer/asan_interface.h>

// Under AddressSanitizer a place that holds no node is off limits, so that
// reading a destroyed node is reported as it would be from the general heap.

namespace {

// Blocks are aligned to their size, so a place's block starts at the place's
// address rounded down to it.
constexpr std::align_val_t kBlockAlignment{NodePool::kBlockBytes};

} // namespace

NodePool::~NodePool() {
    if (newest_ != nullptr) {
        ASAN_UNPOISON_MEMORY_REGION(newest_, kBlockBytes);
        ::operator delete(newest_, kBlockAlignment);
    }
}

void* NodePool::take() {
    const std::lock_guard lock(mutex_);
    if (newest_ == nullptr || unused_ == newest_ + kPlacesPerBlock) {
        // A full block holds a node, so it stays held.
        newest_ = static_cast<Place*>(::operator new(kBlockBytes, kBlockAlignment));
        ::new (newest_) BlockHeader{0};
        unused_ = newest_ + 1;
        ASAN_POISON_MEMORY_REGION(unused_, kBlockBytes - sizeof(Place));
    }
    Place* place = unused_++;
    ++headerOf(place).nodes;
    ASAN_UNPOISON_MEMORY_REGION(place, sizeof(Place));
    return place;
}

void NodePool::giveBack(void* place) noexcept {
    const std::lock_guard lock(mutex_);
    ASAN_POISON_MEMORY_REGION(place, sizeof(Place));
    BlockHeader& header = headerOf(place);
    if (--header.nodes > 0)
        return;
    auto* block = static_cast<Place*>(static_cast<void*>(&header));
    if (block == newest_) {
        unused_ = newest_ + 1; // its places serve again, in order
        return;
    }
    ASAN_UNPOISON_MEMORY_REGION(block, kBlockBytes);
    ::operator delete(block, kBlockAlignment);
}

NodePool& NodePool::shared() {
    // Never destroyed: a tree may outlive every other static object.
    static NodePool* const pool = new NodePool;
    return *pool;
}

NodePool::BlockHeader& NodePool::headerOf(void* place) {
    const auto offset = reinterpret_cast<std::uintptr_t>(place) % kBlockBytes;
    return *static_cast<BlockHeader*>(static_cast<void*>(static_cast<std::byte*>(place) - offset));
}

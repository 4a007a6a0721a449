#include "model/node_pool.h"

#include <new>

#include <sanitizer/asan_interface.h>

// Under AddressSanitizer a place that holds no node is off limits, so that
// reading a destroyed node is reported as it would be from the general heap.

void* NodePool::take() {
    const std::lock_guard lock(mutex_);
    if (givenBack_ != nullptr) {
        GivenBack* place = givenBack_;
        ASAN_UNPOISON_MEMORY_REGION(place, sizeof(Place));
        givenBack_ = place->next;
        return place;
    }
    if (unused_ == blockEnd_) {
        blocks_.push_back(std::make_unique_for_overwrite<Place[]>(kPlacesPerBlock));
        unused_ = blocks_.back().get();
        blockEnd_ = unused_ + kPlacesPerBlock;
        ASAN_POISON_MEMORY_REGION(unused_, kPlacesPerBlock * sizeof(Place));
    }
    Place* place = unused_++;
    ASAN_UNPOISON_MEMORY_REGION(place, sizeof(Place));
    return place;
}

void NodePool::giveBack(void* place) noexcept {
    const std::lock_guard lock(mutex_);
    givenBack_ = ::new (place) GivenBack{givenBack_};
    ASAN_POISON_MEMORY_REGION(place, sizeof(Place));
}

NodePool& NodePool::shared() {
    // Never destroyed: a tree may outlive every other static object.
    static NodePool* const pool = new NodePool;
    return *pool;
}

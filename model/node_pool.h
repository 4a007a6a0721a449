#pragma once

#include <cstddef>
#include <mutex>

#include "model/node.h"

// Places for nodes: each new node is given the place right after the last
// one, in blocks that hold hundreds. Node's own operator new and delete use
// the shared pool.
//
// Options are added one at a time, and the main window makes its tree item
// and texts between one and the next, so nodes from the general heap lay
// kilobytes apart (2.7 KB on average for a market of 100,000 options added
// through the window). A search lays out and marks every node and its report
// reads the chosen ones; nodes side by side share cache lines and pages.
// The search over such a market took 95 ms from the general heap, 70 ms here.
//
// A place is never handed out twice while its block holds a node: options
// are never removed, only whole trees destroyed, and a block goes back to
// the heap, or when it is the newest starts afresh, once its last node is
// destroyed. Handing a destroyed node's place to the next node made would
// scatter that tree over the places of the last one in the order they were
// destroyed: the search over a chain of a million options made after
// another tree was destroyed took six times as long.
//
// Safe to use from any thread.
class NodePool {
public:
    static constexpr std::size_t kBlockBytes = std::size_t{64} << 10;
    // Nodes a block holds: its first place counts them.
    static constexpr std::size_t kNodesPerBlock = kBlockBytes / sizeof(Node) - 1;

    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool(); // its nodes must be destroyed first

    // Room for one Node, uninitialised.
    void* take();
    // A place from take() whose node is destroyed.
    void giveBack(void* place) noexcept;

    // The pool of every Node the program makes.
    static NodePool& shared();

private:
    struct alignas(Node) Place {
        std::byte bytes[sizeof(Node)];
    };
    struct BlockHeader {
        std::size_t nodes;
    };
    static_assert(sizeof(Place) >= sizeof(BlockHeader) && alignof(Place) >= alignof(BlockHeader));
    static constexpr std::size_t kPlacesPerBlock = 1 + kNodesPerBlock;
    static_assert(kPlacesPerBlock * sizeof(Place) <= kBlockBytes);

    static BlockHeader& headerOf(void* place);

    std::mutex mutex_;
    Place* newest_ = nullptr; // the block places are handed out from
    Place* unused_ = nullptr; // its first place not yet handed out
};

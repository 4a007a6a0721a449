#include "model/node.h"

#include <cassert>

#include "model/node_pool.h"

Node::Node(std::string name, Odds odds, Probability prob)
    : name(std::move(name)),
      prob(prob.value),
      odds(odds.value),
      revenue(prob.value * odds.value) {}

void* Node::operator new(std::size_t size) {
    assert(size == sizeof(Node)); // Node is final
    (void)size;
    return NodePool::shared().take();
}

void Node::operator delete(void* node) noexcept { NodePool::shared().giveBack(node); }

// Tear the subtree down with an explicit stack: a long chain of options would
// otherwise nest one destructor call per level.
Node::~Node() {
    std::vector<std::unique_ptr<Node>> pending = std::move(children);
    while (!pending.empty()) {
        std::unique_ptr<Node> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children)
            pending.push_back(std::move(child));
        node->children.clear();
    }
}

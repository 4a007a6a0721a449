#pragma once

#include <functional>
#include <string>

#include "model/node.h"

// A tree as indented text: one name a line, two blanks more per level, so
// that a whole shape is checked in one comparison.
//   Lambda
//     A
//       A1
//     B
// `label` may append more to a node's line.
inline void appendOutline(const Node& node, int depth, std::string& text,
                          const std::function<std::string(const Node&)>& label) {
    text.append(2 * static_cast<std::size_t>(depth), ' ');
    text += node.name + (label ? label(node) : "") + '\n';
    for (const auto& child : node.children)
        appendOutline(*child, depth + 1, text, label);
}

inline std::string outline(const Node& root, const std::function<std::string(const Node&)>& label = {}) {
    std::string text;
    appendOutline(root, 0, text, label);
    return text;
}

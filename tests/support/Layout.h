#pragma once

#include <vector>

#include "core/Geometry.h"
#include "engine/Node.h"

// Rectangles as the screen shows them, for tests that check what covers what.

/// True when the two share more than an edge.
inline bool Overlap(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && inner.max.x <= outer.max.x && outer.min.y <= inner.min.y &&
           inner.max.y <= outer.max.y;
}

inline Rect Around(const Rect& one, const Rect& other) {
    return {{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)},
            {std::max(one.max.x, other.max.x), std::max(one.max.y, other.max.y)}};
}

/// The smallest rectangle around all of them.
inline Rect Around(const std::vector<Node>& nodes) {
    Rect around = nodes.at(0).WorldBounds();
    for (const Node& node : nodes)
        around = Around(around, node.WorldBounds());
    return around;
}

/// Around a node and whatever it shows inside it, which may stand out of it: a waving arm, the hand beside an avatar.
inline Rect Drawn(const Node& node) {
    Rect around = node.WorldBounds();
    for (const Node& child : node.Children()) {
        if (!child.ActiveInHierarchy()) continue;
        const Rect inner = Drawn(child);
        const auto empty = [](const Rect& rect) { return rect.Size().x <= 0 || rect.Size().y <= 0; };
        if (!empty(inner)) around = empty(around) ? inner : Around(around, inner);
    }
    return around;
}

/// What a tutorial's host draws over the screen: the box, her name, then her figure or avatar with the arm or hand that
/// she waves, and the arrow.
inline std::vector<Rect> HostParts(const Node& display) {
    std::vector<Rect> parts{display.Get<Node>("dialogRect").WorldBounds(),
                            display.Get<Node>("nameTextRect").WorldBounds()};
    for (const char* host : {"hostObjects", "avatarObjects", "buttonObjects"})
        for (const Node& figure : display.Get<std::vector<Node>>(host))
            if (figure.ActiveInHierarchy()) parts.push_back(Drawn(figure));
    return parts;
}

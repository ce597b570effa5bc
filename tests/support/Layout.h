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

/// The smallest rectangle around all of them.
inline Rect Around(const std::vector<Node>& nodes) {
    Rect around = nodes.at(0).WorldBounds();
    for (const Node& node : nodes) {
        const Rect bounds = node.WorldBounds();
        around.min = {std::min(around.min.x, bounds.min.x), std::min(around.min.y, bounds.min.y)};
        around.max = {std::max(around.max.x, bounds.max.x), std::max(around.max.y, bounds.max.y)};
    }
    return around;
}

/// What a tutorial's host draws over the screen: the box, her name, the arrow, and her figure or avatar.
inline std::vector<Rect> HostParts(const Node& display) {
    std::vector<Rect> parts{display.Get<Node>("dialogRect").WorldBounds(),
                            display.Get<Node>("nameTextRect").WorldBounds()};
    for (const char* host : {"hostObjects", "avatarObjects", "buttonObjects"})
        for (const Node& figure : display.Get<std::vector<Node>>(host))
            if (figure.ActiveInHierarchy()) parts.push_back(figure.WorldBounds());
    return parts;
}

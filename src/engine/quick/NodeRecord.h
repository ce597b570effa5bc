#pragma once

#include "engine/Node.h"

#include <QPointer>
#include <QQuickItem>

class LiftedItem;
class QQuickScale;

/// What the engine keeps about an item, from the first time that a `Node` refers to it.
struct NodeRecord {
    /// Null once the node is gone, which may be before Qt deletes the item.
    QQuickItem* item = nullptr;
    std::vector<Component*> components;
    QPointer<LiftedItem> lift;
    QQuickScale* transform = nullptr;
    Vector2 stretch{1, 1};
    Vector2 flip;
    bool doomed = false;
};

Node NodeOf(QQuickItem* item);

inline QQuickItem* ItemOf(const Node& node) {
    return node.Record() ? node.Record()->item : nullptr;
}

/// Canvas units to one unit of `LocalPosition`: 1, except on a `Stage`.
qreal UnitOf(const QQuickItem* item);

/// The item and all below it, parents first.
void ForEachItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit);

/// For the host, between frames.
void DeleteDestroyedItems();

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQt(Color color) {
    const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

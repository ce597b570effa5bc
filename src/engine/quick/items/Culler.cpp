#include "engine/quick/items/Culler.h"

#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>

void Culler::SetView(QQuickItem* view) {
    if (m_view) disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    if (!view) return;
    // At once, not at the next frame: what scrolls in must be drawn in the very frame that it shows.
    if (auto* flickable = qobject_cast<QQuickFlickable*>(view)) {
        connect(flickable, &QQuickFlickable::contentXChanged, this, qOverload<>(&Culler::Cull));
        connect(flickable, &QQuickFlickable::contentYChanged, this, qOverload<>(&Culler::Cull));
    }
    connect(view, &QQuickItem::widthChanged, this, qOverload<>(&Culler::Cull));
    connect(view, &QQuickItem::heightChanged, this, qOverload<>(&Culler::Cull));
}

void Culler::Cull() {
    if (!m_view) return;
    const QQuickItem* content = qvariant_cast<QQuickItem*>(m_view->property("contentItem"));
    if (!content) return;
    // A little beyond the bounds, so that shadows and tags that reach past a card still show as it comes in.
    const QRectF bounds = m_view->boundingRect().adjusted(-60, -60, 60, 60);
    for (QQuickItem* child : content->childItems())
        if (child->inherits("QQuickBasePositioner")) Cull(child, bounds);
}

void Culler::Cull(QQuickItem* positioner, const QRectF& bounds) {
    for (QQuickItem* child : positioner->childItems()) {
        if (child->inherits("QQuickBasePositioner")) {
            Cull(child, bounds);
            continue;
        }
        QQuickItemPrivate& state = *QQuickItemPrivate::get(child);
        // One that a copy draws elsewhere, such as a row lifted above a scrim, must stay whole.
        const bool copied = state.extra.isAllocated() && state.extra->effectRefCount > 0;
        const bool outside = !copied && !child->mapRectToItem(m_view, child->boundingRect()).intersects(bounds);
        if (state.culled != outside) state.setCulled(outside);
    }
}

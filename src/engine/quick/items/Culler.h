#pragma once

#include "engine/quick/Surface.h"

/// Leaves out of drawing what a scrolling view holds outside its bounds. Without a GPU, a card scrolled away costs
/// nearly what one in view does, though nothing of it shows.
class Culler : public TickedItem {
    Q_OBJECT
    /// A Flickable whose content is a Row, Column or Grid, which may hold more of them.
    Q_PROPERTY(QQuickItem* view READ View WRITE SetView)

public:
    explicit Culler(QQuickItem* parent = nullptr) : TickedItem(parent) {}

    QQuickItem* View() const { return m_view; }
    void SetView(QQuickItem* view);

protected:
    /// For what was added or moved inside.
    void Tick(float) override { Cull(); }

private:
    void Cull();
    void Cull(QQuickItem* positioner, const QRectF& bounds);

    QQuickItem* m_view = nullptr;
};

#pragma once

#include "engine/quick/items/PaintedItem.h"

#include <QPainterPath>

/// A line with round joints through points that count from the item's centre.
class Polyline : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList points MEMBER m_points NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(qreal thickness MEMBER m_thickness NOTIFY lookChanged)
    /// Fades towards its edges, as a glow does.
    Q_PROPERTY(bool soft MEMBER m_soft NOTIFY lookChanged)

public:
    explicit Polyline(QQuickItem* parent = nullptr) : PaintedItem(parent) { setImplicitSize(1, 1); }

    QRectF PaintedRect() const override;

private:
    std::vector<Quad> Quads() override;
    QPainterPath Path() const;

    QVariantList m_points;
    QColor m_color = Qt::white;
    qreal m_thickness = 10;
    bool m_soft = false;
};

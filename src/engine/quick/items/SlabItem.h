#pragma once

#include "engine/quick/items/PaintedItem.h"

class QPainter;

/// The one surface of the kit: a rounded, shaded face with a metal rim, a gloss and a lip below.
/// It is painted once per height and stretched across, so a change of width costs nothing.
class SlabItem : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY lookChanged)
    /// By default a lighter shade of the tint.
    Q_PROPERTY(QColor rim MEMBER m_rim NOTIFY lookChanged)
    Q_PROPERTY(qreal rimWidth MEMBER m_rimWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(qreal gloss MEMBER m_gloss NOTIFY lookChanged)
    /// How far the edge shows below the item.
    Q_PROPERTY(qreal lip MEMBER m_lip NOTIFY lookChanged)
    /// How far a soft shadow spreads around it.
    Q_PROPERTY(qreal shadow MEMBER m_shadow NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor MEMBER m_shadowColor NOTIFY lookChanged)
    /// Lit as a hollow instead of a bulge.
    Q_PROPERTY(bool sunken MEMBER m_sunken NOTIFY lookChanged)

public:
    using PaintedItem::PaintedItem;

    QRectF PaintedRect() const override;

private:
    /// All that painting takes, apart from the item, with the shade applied.
    struct Look {
        QColor tint;
        QColor rim;
        QColor white;
        QColor shadowColor;
        qreal rimWidth;
        qreal radius;
        qreal gloss;
        qreal lip;
        qreal shadow;
        bool sunken;

        void PaintShadow(QPainter& painter, QRectF body) const;
        void PaintBody(QPainter& painter, QRectF body) const;
    };

    std::vector<Quad> Quads() override;
    qreal Radius() const;

    QColor m_tint{0x5a, 0x22, 0xb4};
    QColor m_rim;
    qreal m_rimWidth = 4;
    qreal m_radius = 32;
    qreal m_gloss = 0.22;
    qreal m_lip = 10;
    qreal m_shadow = 0;
    QColor m_shadowColor{0, 0, 0, 150};
    bool m_sunken = false;
};

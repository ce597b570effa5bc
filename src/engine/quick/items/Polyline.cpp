/*
 * Paints a line into one texture and shows it as a single quad. `PaintedRect` sets both the place
 * of the quad and the extent of the image, so the two cannot drift apart, and the key spells out
 * the points and the look.
 */
#include "engine/quick/items/Polyline.h"

#include "engine/quick/Surface.h"

#include <QPainter>

QPainterPath Polyline::Path() const {
    QPolygonF points;
    for (const QVariant& point : m_points)
        points.push_back(boundingRect().center() + point.toPointF());
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QRectF Polyline::PaintedRect() const {
    // Half the thickness lies outside the path; the 2 leaves room for smoothed edges.
    const qreal margin = m_thickness / 2 + 2;
    return Path().boundingRect().adjusted(-margin, -margin, margin, margin);
}

std::vector<PaintedItem::Quad> Polyline::Quads() {
    if (m_points.size() < 2) return {};
    const QRectF target = PaintedRect();
    QString key =
        QString::asprintf("line %x %g %d %g", Shaded(m_color).rgba(), m_thickness, m_soft, Surface::RasterScale());
    for (const QVariant& point : m_points)
        key += QString::asprintf(" %g,%g", point.toPointF().x(), point.toPointF().y());

    const Texture texture = TextureFor(key, [target, color = Shaded(m_color), path = Path(), thickness = m_thickness,
                                             soft = m_soft, scale = Surface::RasterScale()]() mutable {
        QImage image = BlankImage(target.size(), scale);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(image.width() / target.width(), image.height() / target.height());
        // Calls on the painter apply to the path in reverse order: it is first moved to the
        // corner, then scaled to pixels.
        painter.translate(-target.topLeft());
        const int strokes = soft ? 6 : 1;
        // Six strokes of growing width overlap. At a quarter of the alpha each, an opaque colour
        // reaches about 82 percent along the middle and 25 percent at the rim.
        if (soft) color.setAlphaF(color.alphaF() / 4);
        for (int stroke = 1; stroke <= strokes; ++stroke)
            painter.strokePath(path,
                               QPen(color, thickness * stroke / strokes, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        return image;
    });
    return {{texture, target}};
}

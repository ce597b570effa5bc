/*
 * Paints a shaded slab into a texture that is no wider than its two ends and a short strip between
 * them, then spreads it over the item. A wide item gets three quads, of which only the middle one
 * stretches, so its corners keep their shape; a narrow one is painted whole. `Look` carries copies
 * of the values into the painting function, which runs the shadow first and the body over it.
 */
#include "engine/quick/items/SlabItem.h"

#include "engine/quick/Surface.h"

#include <QPainter>
#include <QPainterPath>

namespace {

/// The strip between the two ends that is stretched.
constexpr qreal middleWidth = 12;
constexpr qreal tallestGloss = 130;

QPainterPath Rounded(QRectF rect, qreal radius) {
    QPainterPath path;
    // Insets can use up a small rectangle or radius: the first then gives an empty path, the
    // second square corners.
    if (!rect.isEmpty()) path.addRoundedRect(rect, std::max(0.0, radius), std::max(0.0, radius));
    return path;
}

QRectF Inset(QRectF rect, qreal inset) {
    return rect.adjusted(inset, inset, -inset, -inset);
}

QLinearGradient Downwards(QRectF rect, const QGradientStops& stops) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

QColor WithAlpha(QColor color, qreal alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

qreal SlabItem::Radius() const {
    // An item 100 wide and 40 high with a radius of 32 gets 20, which makes its ends half circles.
    return std::min({m_radius, width() / 2, height() / 2});
}

QRectF SlabItem::PaintedRect() const {
    // A negative inset grows the rectangle. The 2 must match the margin in `Quads`, which places
    // the body inside the image by it.
    return Inset(boundingRect(), -m_shadow - 2).adjusted(0, 0, 0, m_lip);
}

void SlabItem::Look::PaintShadow(QPainter& painter, QRectF body) const {
    constexpr int rings = 12;
    for (int ring = 1; ring <= rings; ++ring) {
        // The rings pile up near the body, because the exponent keeps the inner ones close: of a
        // shadow of 24, ring 6 reaches 7.9 and ring 12 the full 24.
        const qreal spread = shadow * std::pow(static_cast<qreal>(ring) / rings, 1.6);
        painter.fillPath(Rounded(Inset(body.adjusted(0, 0, 0, lip), -spread), radius + spread),
                         WithAlpha(shadowColor, shadowColor.alphaF() / rings));
    }
    // Nothing may darken a face that can be seen through.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clears whatever the colour given. One unit of shadow stays under the body's edge, so no gap
    // shows between them. This erases all that is there, so the shadow has to come before the
    // body.
    painter.fillPath(Rounded(Inset(body, 1), radius - 1), Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void SlabItem::Look::PaintBody(QPainter& painter, QRectF body) const {
    const QRectF face = Inset(body, rimWidth);
    const qreal faceRadius = radius - rimWidth;
    const QPainterPath facePath = Rounded(face, faceRadius);

    // The same shape moved down; the body then covers all but the band at its foot.
    if (lip > 0) painter.fillPath(Rounded(body.translated(0, lip), radius), tint.darker(280));
    // Reaches half the rim's width under the rim, so that no seam opens between them.
    const QRectF underRim = Inset(body, rimWidth / 2);
    painter.fillPath(Rounded(underRim, radius - rimWidth / 2),
                     sunken ? Downwards(face, {{0, tint.darker(130)}, {1, tint.lighter(125)}})
                            : Downwards(face, {{0, tint.lighter(122)}, {0.5, tint}, {1, tint.darker(150)}}));

    if (sunken) {
        // The gradient ends 22 units down and stays transparent from there, although the whole
        // face is filled.
        const QRectF top(face.topLeft(), QSizeF(face.width(), 22));
        painter.fillPath(facePath, Downwards(top, {{0, QColor(0, 0, 0, tint.alpha() / 2)}, {1, Qt::transparent}}));
    } else if (gloss > 0) {
        QRectF shine = Inset(face, 5);
        shine.setHeight(std::min(shine.height() * 0.48, tallestGloss));
        // A face 100 high has a shine of 90 * 0.48 = 43.2, which ends at a fifth of the gloss. One
        // 300 high would get 139.2, is held at 130 and fades to nothing.
        const qreal fadesTo = shine.height() < tallestGloss ? gloss / 5 : 0;
        // The intersection keeps the shine within the corners of the face.
        painter.fillPath(Rounded(Inset(face, 5), faceRadius - 5) & Rounded(shine, std::min(faceRadius - 5, 24.0)),
                         Downwards(shine, {{0, WithAlpha(white, gloss)}, {1, WithAlpha(white, fadesTo)}}));
    }

    if (rimWidth <= 0) return;
    QPainterPath ring = Rounded(body, radius);
    // Under the path's default odd-even rule the inner outline cuts a hole, which leaves just the
    // rim.
    ring.addPath(facePath);
    painter.fillPath(ring, sunken ? Downwards(body, {{0, rim.darker(140)}, {1, rim}})
                                  : Downwards(body, {{0, rim.lighter(135)}, {0.4, rim}, {1, rim.darker(135)}}));
}

std::vector<PaintedItem::Quad> SlabItem::Quads() {
    const qreal margin = m_shadow + 2;
    // An end must hold all that varies along x: the corner, or the side of the gloss, which starts
    // 5 inside the rim. By default that is 32 + 2 = 34, so an item 300 wide is painted 2 * 34 + 12
    // = 80 wide.
    const qreal endWidth = std::max(Radius(), m_rimWidth + 5) + 2;
    const qreal paintedWidth = std::min(width(), 2 * endWidth + middleWidth);
    const QRectF whole = PaintedRect();
    const QSizeF painted(paintedWidth + 2 * margin, whole.height());

    // Holds the painted width and not the item's, so wide slabs of one height and look share a
    // texture. Tint and rim go in unshaded, with the shaded white standing for the shade.
    const QString key =
        QString::asprintf("slab %.1f %.1f %x %x %x %x %g %g %g %g %g %d %g", paintedWidth, height(), m_tint.rgba(),
                          m_rim.isValid() ? m_rim.rgba() : 1, Shaded(Qt::white).rgba(), m_shadowColor.rgba(),
                          m_rimWidth, Radius(), m_gloss, m_lip, m_shadow, m_sunken, Surface::RasterScale());
    const Look look{Shaded(m_tint),    Shaded(m_rim.isValid() ? m_rim : m_tint.lighter(150)),
                    Shaded(Qt::white), m_shadowColor,
                    m_rimWidth,        Radius(),
                    m_gloss,           m_lip,
                    m_shadow,          m_sunken};
    const QRectF body(margin, margin, paintedWidth, height());
    const Texture texture = TextureFor(key, [look, painted, body, scale = Surface::RasterScale()] {
        QImage image = BlankImage(painted, scale);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(image.width() / painted.width(), image.height() / painted.height());
        if (look.shadow > 0) look.PaintShadow(painter, body);
        look.PaintBody(painter, body);
        return image;
    });
    // The comparison is exact because `std::min` hands back `width()` itself.
    if (paintedWidth == width()) return {{texture, whole}};

    const qreal end = endWidth + margin;
    // With the defaults an end is 36 of 84 units, margin included. The middle quad takes the
    // remaining 12 and, on an item 300 wide, stretches them over 304 - 72 = 232.
    const qreal share = end / painted.width();
    return {{texture, {whole.left(), whole.top(), end, whole.height()}, {0, 0, share, 1}},
            {texture, whole.adjusted(end, 0, -end, 0), {share, 0, 1 - 2 * share, 1}},
            {texture, {whole.right() - end, whole.top(), end, whole.height()}, {1 - share, 0, share, 1}}};
}

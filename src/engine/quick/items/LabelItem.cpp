/*
 * Lays out rich text, shrinks it to fit the item and paints it, with an optional outline and drop
 * shadow, into a texture looked up by key. A change of text or metrics runs Measure, which parses
 * the text into m_runs and sets the implicit size. Quads then lays out those runs at the scale
 * that ShrinkToFit finds and returns one quad. The painting itself is handed to TextureFor as a
 * closure that works on copies. Measure does nothing until the component is complete.
 */
#include "engine/quick/items/LabelItem.h"

#include "engine/quick/NodeRecord.h"
#include "engine/quick/SpriteData.h"
#include "engine/quick/Surface.h"

#include <QPainter>
#include <QtMath>

#include <span>

namespace {

/// Below this a text is cut off instead: smaller, it could not be read.
constexpr qreal smallestShrink = 0.35;

// The share of the spare room that goes before the text, on either axis: with 40 to spare, centred
// text moves by 20 and right-aligned text by 40.
qreal ShareOf(int alignment) {
    if (alignment & (Qt::AlignHCenter | Qt::AlignVCenter)) return 0.5;
    return alignment & (Qt::AlignRight | Qt::AlignBottom) ? 1 : 0;
}

/// Squared distances along one row or column to the nearest covered pixel, in place: the lower envelope of the
/// parabolas rooted at each pixel.
void SquaredDistances(std::span<float> line, std::vector<int>& roots, std::vector<float>& bounds) {
    // The line must hold at least one pixel, since bounds[1] is written below.
    const int count = static_cast<int>(line.size());
    // The old values are still read while `line` is being overwritten.
    const std::vector<float> from(line.begin(), line.end());
    roots.assign(count, 0);
    bounds.assign(count + 1, 0);
    // Where the parabolas of two pixels cross. With 0 at both pixel 0 and pixel 4, that is 16 / 8
    // = 2, halfway.
    const auto meeting = [&](int q, int root) {
        return (from[q] + float(q * q) - from[root] - float(root * root)) / float(2 * (q - root));
    };
    // roots[hull] is the lowest parabola from bounds[hull] to bounds[hull + 1].
    int hull = 0;
    bounds[0] = -std::numeric_limits<float>::max();
    bounds[1] = std::numeric_limits<float>::max();
    for (int q = 1; q < count; ++q) {
        float meet = meeting(q, roots[hull]);
        // A crossing at or before the start of the last root's stretch means that this root is
        // lowest nowhere, so it is dropped.
        while (hull > 0 && meet <= bounds[hull])
            meet = meeting(q, roots[--hull]);
        roots[++hull] = q;
        bounds[hull] = meet;
        bounds[hull + 1] = std::numeric_limits<float>::max();
    }
    hull = 0;
    for (int q = 0; q < count; ++q) {
        // Moves only forward as q grows, which keeps the pass linear. A line of far, 0, far comes
        // out as 1, 0, 1.
        while (bounds[hull + 1] < float(q))
            ++hull;
        line[q] = float((q - roots[hull]) * (q - roots[hull])) + from[roots[hull]];
    }
}

/// What an outline `radius` pixels wide covers around the shape in `mask`, as alpha: measured by each pixel's distance
/// to the shape, which costs a small part of stroking the glyphs' curves.
QImage Band(const QImage& mask, qreal radius) {
    const int width = mask.width(), height = mask.height();
    // Far enough to stay far when squared, yet finite, so that no subtraction gives nan.
    constexpr float far = 1e18f;
    std::vector<float> distances(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            distances[size_t(y) * width + x] = mask.constScanLine(y)[x] >= 128 ? 0 : far;
    std::vector<int> roots;
    std::vector<float> bounds, column(height);
    // Columns first, then rows over their results: the row pass adds the squared horizontal
    // distance to the squared vertical one, which gives the true distance in the plane.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            column[y] = distances[size_t(y) * width + x];
        SquaredDistances(column, roots, bounds);
        for (int y = 0; y < height; ++y)
            distances[size_t(y) * width + x] = column[y];
    }
    QImage band(mask.size(), QImage::Format_Alpha8);
    for (int y = 0; y < height; ++y) {
        const std::span<float> row(distances.data() + size_t(y) * width, width);
        SquaredDistances(row, roots, bounds);
        uchar* out = band.scanLine(y);
        const uchar* in = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            // The half pixel softens the rim. With a radius of 2, a pixel at distance 1 is full,
            // one at 2 gets 0.5, or alpha 128, and one at 3 gets nothing.
            const qreal reach = std::clamp(radius + 0.5 - std::sqrt(qreal(row[x])), 0.0, 1.0);
            out[x] = std::max(in[x], uchar(std::lround(reach * 255)));
        }
    }
    return band;
}

/// `coverage` in one colour, premultiplied.
QImage Tinted(const QImage& coverage, QColor color) {
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    // Premultiplied before the coverage is applied, so scaling all four channels alike keeps the
    // result premultiplied.
    const QRgb tint = qPremultiply(color.rgba());
    for (int y = 0; y < image.height(); ++y) {
        const uchar* alpha = coverage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = qRgba(qRed(tint) * alpha[x] / 255, qGreen(tint) * alpha[x] / 255, qBlue(tint) * alpha[x] / 255,
                           qAlpha(tint) * alpha[x] / 255);
    }
    return image;
}

} // namespace

LabelItem::LabelItem(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &LabelItem::textChanged, this, &LabelItem::Measure);
    connect(this, &LabelItem::metricsChanged, this, &LabelItem::Measure);
}

QRectF LabelItem::PaintedRect() const {
    // Room for outline, shadow and glyphs that overhang: a size of 20 with an outline of 0.1 and a
    // drop of 0.05 gives 20 * 0.3 = 6 on each side.
    const qreal margin = m_size * (m_outline + m_drop + 0.15);
    return boundingRect().adjusted(-margin, -margin, margin, margin);
}

void LabelItem::componentComplete() {
    PaintedItem::componentComplete();
    Measure();
}

void LabelItem::geometryChange(const QRectF& now, const QRectF& before) {
    PaintedItem::geometryChange(now, before);
    if (m_wrap && isComponentComplete() && now.width() != before.width())
        setImplicitHeight(TextBlock(m_runs, SettingsAt(1)).Size().height());
}

TextBlock::Settings LabelItem::SettingsAt(qreal shrink) const {
    // A wrap width of 0 means no wrapping. Without a width set from outside, width() merely
    // follows the implicit width that Measure sets.
    return {m_family, m_size, shrink, m_wrap && widthValid() ? width() : 0, m_lineSpacing};
}

void LabelItem::Measure() {
    if (!isComponentComplete()) return;
    m_runs = RichText::Parse(m_text.toStdString());
    // The implicit width is taken unwrapped, so it does not depend on the width that the item
    // happens to have.
    TextBlock::Settings unwrapped = SettingsAt(1);
    unwrapped.wrapWidth = 0;
    const QSizeF natural = TextBlock(m_runs, unwrapped).Size();
    setImplicitWidth(qCeil(natural.width()));
    setImplicitHeight(m_wrap ? TextBlock(m_runs, SettingsAt(1)).Size().height() : natural.height());
    update();
}

qreal LabelItem::ShrinkToFit() const {
    if (!m_wrap) {
        const QSizeF natural = TextBlock(m_runs, SettingsAt(1)).Size();
        const qreal shrink = std::min((width() + 1) / natural.width(), (height() + 1) / natural.height());
        // Rounds the shrunk size down to a whole number: size 24 at 0.8 would be 19.2 and becomes
        // 19. Text with room to spare stays at 1.
        return std::clamp(std::floor(shrink * m_size) / m_size, smallestShrink, 1.0);
    }
    qreal shrink = 1;
    // Lines break anew at each size, so the height does not follow the scale and has to be tried.
    // At most 17 steps are taken, the last ending just under the limit.
    while (shrink > smallestShrink && TextBlock(m_runs, SettingsAt(shrink)).Size().height() > height() + 1)
        shrink *= 0.94;
    return shrink;
}

void LabelItem::Ink::Paint(QImage& image, QPainter& painter, const std::vector<TextBlock::Piece>& pieces,
                           qreal size) const {
    if (outline > 0 || drop > 0) {
        // The edge is drawn from the shapes' pixels: once, and again lower down for the shadow.
        QImage shapes(image.size(), QImage::Format_Alpha8);
        shapes.fill(0);
        QPainter masking(&shapes);
        masking.setRenderHint(QPainter::Antialiasing);
        // With the painter's own transform, the mask lines up with the image pixel for pixel.
        masking.setTransform(painter.transform());
        for (const auto& piece : pieces)
            masking.fillPath(piece.outline, Qt::black);
        masking.end();
        // Turns label units into image pixels: an outline of 0.1 at size 20 and 2 pixels a unit is
        // a band of 4 pixels.
        const qreal pixels = painter.transform().m11();
        const QImage edgeLayer = Tinted(outline > 0 ? Band(shapes, outline * size * pixels) : shapes, edge);
        painter.save();
        // The edge layer is already in image pixels, so the transform must not scale it again. The
        // shadow goes first, to lie beneath outline and glyphs.
        painter.resetTransform();
        if (drop > 0) painter.drawImage(QPointF(0, drop * size * pixels), edgeLayer);
        if (outline > 0) painter.drawImage(QPointF(0, 0), edgeLayer);
        painter.restore();
    }

    for (const auto& piece : pieces) {
        // `face` arrives shaded, whereas a piece's own colour is shaded here and stays flat,
        // without the foot tint.
        const QColor color = piece.color ? Multiply(ToQt(*piece.color), shade) : face;
        QLinearGradient fill(piece.rect.topLeft(), piece.rect.bottomLeft());
        fill.setStops({{0.2, color}, {1, piece.color ? color : Multiply(color, footTint)}});
        painter.fillPath(piece.outline, fill);
        if (!piece.sprite) continue;
        const QSize pixels = painter.transform().mapRect(piece.rect).size().toSize();
        painter.drawImage(
            piece.rect, piece.sprite.Data()->Pixels().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

std::vector<PaintedItem::Quad> LabelItem::Quads() {
    // ShrinkToFit divides by the size.
    if (m_runs.empty() || m_size <= 0) return {};
    const qreal shrink = ShrinkToFit();
    const TextBlock block(m_runs, SettingsAt(shrink));

    // Only the text's own box is painted, however large the item is.
    const QSizeF box = block.Size().boundedTo(size() + QSizeF(2, 2));
    const QPointF corner((width() - box.width()) * ShareOf(m_horizontalAlignment),
                         (height() - box.height()) * ShareOf(m_verticalAlignment));
    const qreal margin = -PaintedRect().left();
    const QRectF target = QRectF(corner, box).adjusted(-margin, -margin, margin, margin);

    // Holds what the pixels depend on. A new setting that alters the painting must be added, or
    // labels that differ only in it would share a texture.
    const QString key =
        QString::asprintf("label %g %g %g %g %g %d %x %x %x %g %g %g ", box.width(), box.height(), m_size, shrink,
                          m_lineSpacing, m_horizontalAlignment, Shaded(m_color).rgba(), m_footTint.rgba(),
                          Shaded(m_outlineColor).rgba(), m_outline, m_drop, Surface::RasterScale());
    if (const Texture painted = Painted(key + m_family + m_text)) return {{painted, target}};
    // The text is laid out here, and only its outlines are filled elsewhere.
    const Ink ink{Shaded(m_color), m_footTint, Shaded(m_outlineColor), Shade(), m_outline, m_drop};
    // Captures copies and not `this`, so the painting does not depend on the label staying alive
    // or unchanged.
    const Texture texture =
        TextureFor(key + m_family + m_text,
                   [ink, target, margin, pieces = block.Pieces(box.width(), ShareOf(m_horizontalAlignment)),
                    size = m_size * shrink, scale = Surface::RasterScale()] {
                       QImage image = BlankImage(target.size(), scale);
                       QPainter painter(&image);
                       painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                       // Measured from the image's real size, so that the target fills it exactly
                       // even where its size in whole pixels differs from target times scale.
                       painter.scale(image.width() / target.width(), image.height() / target.height());
                       painter.translate(margin, margin);
                       ink.Paint(image, painter, pieces, size);
                       return image;
                   });
    return {{texture, target}};
}

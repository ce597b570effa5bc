#include "engine/quick/items/LabelItem.h"

#include "engine/quick/NodeRecord.h"
#include "engine/quick/SpriteData.h"
#include "engine/quick/Surface.h"

#include <QPainter>
#include <QtMath>

namespace {

/// Below this a text is cut off instead: smaller, it could not be read.
constexpr qreal smallestShrink = 0.35;

qreal ShareOf(int alignment) {
    if (alignment & (Qt::AlignHCenter | Qt::AlignVCenter)) return 0.5;
    return alignment & (Qt::AlignRight | Qt::AlignBottom) ? 1 : 0;
}

} // namespace

LabelItem::LabelItem(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &LabelItem::textChanged, this, &LabelItem::Measure);
    connect(this, &LabelItem::metricsChanged, this, &LabelItem::Measure);
}

QRectF LabelItem::PaintedRect() const {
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
    return {m_family, m_size, shrink, m_wrap && widthValid() ? width() : 0, m_lineSpacing};
}

void LabelItem::Measure() {
    if (!isComponentComplete()) return;
    m_runs = RichText::Parse(m_text.toStdString());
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
        return std::clamp(std::floor(shrink * m_size) / m_size, smallestShrink, 1.0);
    }
    qreal shrink = 1;
    while (shrink > smallestShrink && TextBlock(m_runs, SettingsAt(shrink)).Size().height() > height() + 1)
        shrink *= 0.94;
    return shrink;
}

void LabelItem::Ink::Paint(QPainter& painter, const std::vector<TextBlock::Piece>& pieces, qreal size) const {
    const QPen pen(edge, 2 * outline * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto paintEdge = [&](const QPainterPath& path) {
        if (outline > 0)
            painter.strokePath(path, pen);
        else
            painter.fillPath(path, edge);
    };
    for (const auto& piece : pieces) {
        if (drop > 0) paintEdge(piece.outline.translated(0, drop * size));
        if (outline > 0) paintEdge(piece.outline);
    }

    for (const auto& piece : pieces) {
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
    if (m_runs.empty() || m_size <= 0) return {};
    const qreal shrink = ShrinkToFit();
    const TextBlock block(m_runs, SettingsAt(shrink));

    // Only the text's own box is painted, however large the item is.
    const QSizeF box = block.Size().boundedTo(size() + QSizeF(2, 2));
    const QPointF corner((width() - box.width()) * ShareOf(m_horizontalAlignment),
                         (height() - box.height()) * ShareOf(m_verticalAlignment));
    const qreal margin = -PaintedRect().left();
    const QRectF target = QRectF(corner, box).adjusted(-margin, -margin, margin, margin);

    const QString key =
        QString::asprintf("label %g %g %g %g %g %d %x %x %x %g %g %g ", box.width(), box.height(), m_size, shrink,
                          m_lineSpacing, m_horizontalAlignment, Shaded(m_color).rgba(), m_footTint.rgba(),
                          Shaded(m_outlineColor).rgba(), m_outline, m_drop, Surface::RasterScale());
    if (const Texture painted = Painted(key + m_family + m_text)) return {{painted, target}};
    // The text is laid out here, and only its outlines are filled elsewhere.
    const Ink ink{Shaded(m_color), m_footTint, Shaded(m_outlineColor), Shade(), m_outline, m_drop};
    const Texture texture =
        TextureFor(key + m_family + m_text,
                   [ink, target, margin, pieces = block.Pieces(box.width(), ShareOf(m_horizontalAlignment)),
                    size = m_size * shrink, scale = Surface::RasterScale()] {
                       QImage image = BlankImage(target.size(), scale);
                       QPainter painter(&image);
                       painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                       painter.scale(image.width() / target.width(), image.height() / target.height());
                       painter.translate(margin, margin);
                       ink.Paint(painter, pieces, size);
                       return image;
                   });
    return {{texture, target}};
}

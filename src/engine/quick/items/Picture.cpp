/*
 * Draws one sprite as a single textured quad. `Quads` works out where the picture lies in the item
 * and which part of it shows, then gets a texture in one of three ways: with rounded corners, at
 * exact window pixels, or at a size reached by halving. Each way pairs a key with a function that
 * paints the image through `Finished`. Those functions capture copies of what they need and not
 * the item, so what they paint matches the key even if a property changes afterwards.
 */
#include "engine/quick/items/Picture.h"

#include "engine/quick/SpriteData.h"
#include "engine/quick/Surface.h"
#include "engine/quick/Variants.h"

#include <QPainter>

#include <span>

namespace {

// Whatever alters the painted pixels has to be in this key, or pictures that look different would
// ask for the same texture.
QString KeyOf(const Sprite& sprite, QSize pixels, const Picture::Finish& finish) {
    return QString::asprintf("picture %llu %dx%d %x %d %d", sprite.Data()->id, pixels.width(), pixels.height(),
                             finish.tint.rgba(), finish.greyed, finish.blurPercent);
}

void Recolor(QImage& image, QColor tint, bool greyed) {
    // Four bytes a pixel leave no padding at the row ends, so the loop can run over the image as
    // one flat span. `bits()` detaches, so other holders of the same image keep their pixels.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Premultiplied like the pixels, so a see-through tint scales colour and alpha alike. White at
    // alpha 128 gives 128 in each channel: an opaque pixel's red of 200 becomes 200 * 128 / 255 =
    // 100, under an alpha of 128.
    const QRgb factor = qPremultiply(tint.rgba());
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        if (const int grey = qGray(pixel); greyed) pixel = qRgba(grey, grey, grey, qAlpha(pixel));
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    }
}

// Blur sets the number of rows that are kept: 10 percent leaves 150 / 10 = 15, and 100 percent is
// held at 2. The inner `max` keeps the upper bound of the clamp from falling below the lower one
// for a picture one pixel high.
QImage Finished(QImage image, QSize pixels, const Picture::Finish& finish) {
    // A picture squashed and then drawn at its full height is smeared along y.
    if (finish.blurPercent > 0) pixels.setHeight(std::clamp(150 / finish.blurPercent, 2, std::max(2, pixels.height())));
    if (pixels != image.size()) image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (finish.greyed || finish.tint != Qt::white) Recolor(image, finish.tint, finish.greyed);
    return image;
}

} // namespace

Picture::Picture(QQuickItem* parent) : PaintedItem(parent) {
    // Writing the `size` property emits this signal too, so the implicit size is kept up to date
    // from here for both.
    connect(this, &Picture::sourceChanged, this, [this] {
        const Vector2 natural = m_sprite.Size();
        setImplicitSize(m_size > 0 ? m_size : natural.x, m_size > 0 ? m_size : natural.y);
        update();
    });
}

void Picture::SetSource(const QVariant& source) {
    const Sprite sprite = ToSprite(source);
    m_source = source;
    // Compares the sprites and not the variants: another value that leads to the same sprite
    // causes no repaint. Both members are set by the time the signal is out, so handlers read the
    // new ones.
    if (std::exchange(m_sprite, sprite) != sprite) emit sourceChanged();
}

PaintedItem::Texture Picture::TextureOf(const Sprite& sprite, QSizeF size, const Finish& finish) {
    if (!sprite) return nullptr;
    // By halves, so that pictures of nearly one size share a texture.
    const QSizeF needed = (size * Surface::RasterScale() * 0.8).expandedTo({4, 4});
    // With a need of 80 by 80, a sprite of 512 goes to 256 and then 128, where it stops because
    // 128 is less than 160. A sprite that starts out smaller keeps its own size. The floor of 4
    // above is what ends the loop for an item of no size.
    QSize pixels = sprite.Data()->size;
    while (pixels.width() >= 2 * needed.width() && pixels.height() >= 2 * needed.height())
        pixels /= 2;
    return TextureFor(KeyOf(sprite, pixels, finish),
                      [sprite, pixels, finish] { return Finished(sprite.Data()->Pixels(), pixels, finish); });
}

void Picture::SetExact(bool exact) {
    // Also keeps the connection below single when the same value is set twice.
    if (std::exchange(m_exact, exact) == exact) return;
    // Its pixels are those of the window, which a resize changes without changing the picture's size.
    if (exact)
        connect(&Surface::World(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
    else
        disconnect(&Surface::World(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
    emit lookChanged();
}

// No value means that `Quads` falls back to `TextureOf`.
std::optional<PaintedItem::Texture> Picture::ExactTexture(QSizeF drawn, const Finish& finish) const {
    const QPointF origin = mapToScene({});
    // The ends of the top edge differ in height on screen when the item is turned.
    if (finish.blurPercent > 0 || qAbs(mapToScene({drawn.width(), 0}).y() - origin.y()) > 0.01) return std::nullopt;
    // Scaled by more than its canvas, the world's or a stage's, it may be on its way somewhere: one texture a frame
    // would cost more.
    for (const QQuickItem* item = this; item && item != &Surface::World(); item = item->parentItem())
        if (item->scale() != 1 && !item->property("worldUnit").isValid()) return std::nullopt;
    // Scene size times device pixels: 400 by 300 units under a scale of 1.5, at a ratio of 2, come
    // to 1200 by 900 pixels.
    const QSizeF onScreen = mapRectToScene({{}, drawn}).size();
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels = (onScreen * ratio).toSize();
    if (pixels.isEmpty()) return std::nullopt;
    return TextureFor(KeyOf(m_sprite, pixels, finish), [sprite = m_sprite, pixels, finish] {
        return Finished(sprite.Data()->Pixels(), pixels, finish);
    });
}

PaintedItem::Texture Picture::RoundedTexture(QRectF source, QSizeF size, const Finish& finish) const {
    const QSize pixels = (size * Surface::RasterScale()).toSize();
    // The mode decides which part is cut out, and the radius is painted into the image, so both
    // join the key.
    const QString key = KeyOf(m_sprite, pixels, finish) + QString::asprintf(" round %g %d", m_radius, m_mode);
    return TextureFor(
        key, [sprite = m_sprite, source, size, finish, radius = m_radius, scale = Surface::RasterScale()] {
            const QImage whole = sprite.Data()->Pixels();
            // `source` is in shares of the picture. The middle half of an image 200 wide is the
            // columns from 50 to 150.
            const QRect shown = QTransform::fromScale(whole.width(), whole.height()).mapRect(source).toRect();
            QImage image = BlankImage(size, scale);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            // The picture serves as a brush, so the rounded rectangle cuts it with smooth edges.
            // Blur is not passed on: a squashed image would no longer match the rectangle and
            // would repeat as tiles.
            painter.setBrush(Finished(whole.copy(shown), image.size(), {finish.tint, finish.greyed}));
            const qreal pixelRadius = radius * image.width() / size.width();
            painter.drawRoundedRect(image.rect(), pixelRadius, pixelRadius);
            return image;
        });
}

std::vector<PaintedItem::Quad> Picture::Quads() {
    if (!m_sprite) return {};
    const QSizeF natural = m_sprite.Data()->size;
    const QSizeF drawn = m_mode == Stretch ? size()
                                           : natural.scaled(size(), m_mode == Fit ? Qt::KeepAspectRatio
                                                                                  : Qt::KeepAspectRatioByExpanding);
    // Under `Cover` the drawn size exceeds the item, so the target is cut to the item and the
    // source to the same share. A picture of 200 by 100 in an item of 100 by 100 shows the middle
    // half of its width.
    Quad quad{.target = {{}, drawn.boundedTo(size())}};
    quad.target.moveCenter(boundingRect().center());
    quad.source.setSize({quad.target.width() / drawn.width(), quad.target.height() / drawn.height()});
    quad.source.moveCenter({0.5, 0.5});

    // Blur is rounded to even percents, 0.25 becoming 26, so that an animated blur goes through a
    // limited number of textures.
    const Finish finish{Shaded(m_tint), m_greyed, qRound(m_blur * 50) * 2};
    // The rounded texture holds just the part that shows, so the old source goes into painting it
    // and the quad then takes the texture whole.
    if (m_radius > 0)
        quad.texture = RoundedTexture(std::exchange(quad.source, {0, 0, 1, 1}), quad.target.size(), finish);
    else if (const auto exact = m_exact ? ExactTexture(drawn, finish) : std::nullopt) {
        quad.texture = *exact;
        quad.unfiltered = true;
    } else {
        quad.texture = TextureOf(m_sprite, drawn, finish);
    }

    // Target and source shrink together, which crops the picture instead of squeezing it. As this
    // comes after the texture is chosen, a moving fill needs no new one.
    quad.target.setWidth(quad.target.width() * std::clamp(m_fill, 0.0, 1.0));
    quad.source.setWidth(quad.source.width() * std::clamp(m_fill, 0.0, 1.0));
    return {quad};
}

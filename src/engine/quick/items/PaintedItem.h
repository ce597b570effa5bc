#pragma once

#include <QImage>
#include <QQuickItem>
#include <QSGTexture>

#include <functional>
#include <memory>

/// An item drawn from textures that are painted once, on the CPU, and shared by all that look the same.
/// No shader is involved, so it looks alike with and without a GPU. Textures are painted on other threads, so that
/// neither a screen full of new items nor a countdown that ticks holds up a frame. An item that shows something keeps
/// showing it until its new textures are all done, so that a changing text lags by a frame but never blinks; one that
/// changes again meanwhile, as in an animation, is painted at once.
class PaintedItem : public QQuickItem {
    Q_OBJECT
    /// Multiplies every colour. It is for code (`Node::SetShade`); templates use each item's own colours.
    Q_PROPERTY(QColor shade MEMBER m_shade NOTIFY lookChanged)

public:
    explicit PaintedItem(QQuickItem* parent = nullptr);

    using Texture = std::shared_ptr<QSGTexture>;
    /// `paint` is called only when no item holds a texture under this key. It may run on another thread, so it takes
    /// all that it needs by value and touches no item. Null until that is done.
    static Texture TextureFor(const QString& key, std::function<QImage()> paint);
    /// The texture under this key, if it is painted.
    static Texture Painted(const QString& key);
    /// Whether textures that shown items asked for are still being painted.
    static bool IsPainting();
    /// Waits for those, and has their items drawn again.
    static void FinishPainting();
    /// While one lives, every texture is painted on the spot, as a picture of the window needs.
    class AtOnce {
    public:
        AtOnce();
        ~AtOnce();
        AtOnce(const AtOnce&) = delete;
        AtOnce& operator=(const AtOnce&) = delete;
    };

    struct Quad {
        Texture texture;
        QRectF target;
        /// As shares of the texture.
        QRectF source{0, 0, 1, 1};
        /// One texel to a pixel of the window, so sampled as it is: sharper, and far cheaper to draw without a GPU.
        bool unfiltered = false;
    };
    /// Makes the children of `node`, which may be null, show the quads.
    static QSGNode* ShowQuads(QSGNode* node, const std::vector<Quad>& quads);

    /// All that it draws, which may reach past its size.
    virtual QRectF PaintedRect() const { return boundingRect(); }

signals:
    void lookChanged();

protected:
    virtual std::vector<Quad> Quads() = 0;

    /// A transparent image of that many canvas units, at `rasterScale` pixels to the unit (`Surface::RasterScale`).
    static QImage BlankImage(QSizeF size, qreal rasterScale);
    static QColor Multiply(QColor left, QColor right);
    QColor Shaded(QColor color) const { return Multiply(color, m_shade); }
    QColor Shade() const { return m_shade; }

    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) final;

    QColor m_shade = Qt::white;
    /// It shows its old look while its new one is painted.
    bool m_waiting = false;
};

#pragma once

#include "engine/Sprite.h"
#include "engine/quick/items/PaintedItem.h"

/// Shows a named picture ("icons/coin") or a sprite given by code. It can load nothing by address.
class Picture : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariant source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY sourceChanged)
    /// Sets the implicit width and height at once.
    Q_PROPERTY(qreal size MEMBER m_size NOTIFY sourceChanged)
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY lookChanged)
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY lookChanged)
    Q_PROPERTY(bool greyed MEMBER m_greyed NOTIFY lookChanged)
    /// The share that is shown, from the left.
    Q_PROPERTY(qreal fill MEMBER m_fill NOTIFY lookChanged)
    /// Vertical motion blur, as a share of the height.
    Q_PROPERTY(qreal blur MEMBER m_blur NOTIFY lookChanged)
    /// Rounds the corners.
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// Painted at the very pixels that it covers in the window. For a large picture that holds still, such as a
    /// backdrop: it is the costliest thing to draw, and this makes it the cheapest.
    Q_PROPERTY(bool exact READ IsExact WRITE SetExact NOTIFY lookChanged)

public:
    enum Mode { Fit, Cover, Stretch };
    Q_ENUM(Mode)

    explicit Picture(QQuickItem* parent = nullptr);

    QVariant Source() const { return m_source; }
    void SetSource(const QVariant& source);
    bool IsEmpty() const { return !m_sprite; }
    bool IsExact() const { return m_exact; }
    void SetExact(bool exact);

    struct Finish {
        QColor tint = Qt::white;
        bool greyed = false;
        int blurPercent = 0;
    };
    /// The sprite, small enough to be drawn `size` canvas units large without shimmering.
    static Texture TextureOf(const Sprite& sprite, QSizeF size, const Finish& finish);

signals:
    void sourceChanged();

private:
    std::vector<Quad> Quads() override;
    Texture RoundedTexture(QRectF source, QSizeF size, const Finish& finish) const;
    /// The sprite at the pixels that `drawn` covers; none unless it is upright and has no blur.
    std::optional<Texture> ExactTexture(QSizeF drawn, const Finish& finish) const;

    QVariant m_source;
    Sprite m_sprite;
    qreal m_size = 0;
    Mode m_mode = Fit;
    QColor m_tint = Qt::white;
    bool m_greyed = false;
    qreal m_fill = 1;
    qreal m_blur = 0;
    qreal m_radius = 0;
    bool m_exact = false;
};

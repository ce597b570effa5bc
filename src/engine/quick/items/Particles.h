#pragma once

#include "engine/Sprite.h"
#include "engine/quick/Surface.h"
#include "engine/quick/items/PaintedItem.h"

#include <QRandomGenerator>

/// Throws pictures from anywhere in its own rectangle, in game time. Lengths are canvas units, times seconds.
class Particles : public TickedItem {
    Q_OBJECT
    /// Each particle takes one of these pictures, and one of the tints if there are any.
    Q_PROPERTY(QVariantList sources READ Sources WRITE SetSources)
    Q_PROPERTY(QStringList tints MEMBER m_tints)
    Q_PROPERTY(bool playOnShow MEMBER m_playOnShow)
    Q_PROPERTY(bool playing MEMBER m_playing NOTIFY playingChanged)
    /// How many at once when it starts to play, and how many a second from then on.
    Q_PROPERTY(int burst MEMBER m_burst)
    Q_PROPERTY(qreal rate MEMBER m_rate)
    Q_PROPERTY(qreal life MEMBER m_life)
    Q_PROPERTY(qreal size MEMBER m_size)
    Q_PROPERTY(qreal speed MEMBER m_speed)
    /// Degrees clockwise from straight up, and the width of the fan around that.
    Q_PROPERTY(qreal direction MEMBER m_direction)
    Q_PROPERTY(qreal spread MEMBER m_spread)
    Q_PROPERTY(qreal gravity MEMBER m_gravity)
    /// The fastest turn, in degrees a second.
    Q_PROPERTY(qreal spin MEMBER m_spin)
    /// Swell and shrink instead of fading out.
    Q_PROPERTY(bool twinkle MEMBER m_twinkle)

public:
    explicit Particles(QQuickItem* parent = nullptr);

    QVariantList Sources() const;
    void SetSources(const QVariantList& sources);

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void pause() { m_paused = true; }

signals:
    void playingChanged();

private:
    struct Particle {
        QPointF position;
        QPointF velocity;
        qreal angle, spin, scale, life;
        qreal age = 0;
        size_t sprite;
        QColor tint;
    };

    void componentComplete() override;
    void Tick(float seconds) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void Restart();
    void Emit();
    qreal Between(qreal least, qreal most) { return least + (most - least) * m_random.generateDouble(); }

    std::vector<Sprite> m_sprites;
    QStringList m_tints;
    bool m_playOnShow = true;
    bool m_playing = false;
    bool m_paused = false;
    int m_burst = 0;
    qreal m_rate = 0;
    qreal m_life = 1;
    qreal m_size = 64;
    qreal m_speed = 0;
    qreal m_direction = 0;
    qreal m_spread = 360;
    qreal m_gravity = 0;
    qreal m_spin = 0;
    bool m_twinkle = false;

    qreal m_owed = 0;
    std::vector<Particle> m_particles;
    /// Each sprite's texture in each tint, kept: looking one up by its name every frame cost more than drawing it.
    std::map<std::pair<size_t, QRgb>, PaintedItem::Texture> m_textures;
    /// The raster scale times the size that they were made for.
    qreal m_texturesScale = 0;
    /// Its own, so that decoration never disturbs the game's seeded chance.
    QRandomGenerator m_random;
};

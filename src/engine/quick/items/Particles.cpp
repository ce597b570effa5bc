/*
 * Simulates short-lived sprites in Tick and draws them in updatePaintNode. Playing builds up a
 * debt of particles, m_owed, which Tick pays off one Emit at a time, after it has moved and aged
 * those already flying. Drawing reuses one chain of nodes for each particle: a transform, an
 * opacity, then the quad. Particles and cached textures refer to sprites by index, so all three
 * are cleared together when the sources change.
 */
#include "engine/quick/items/Particles.h"

#include "engine/quick/Variants.h"
#include "engine/quick/items/Picture.h"

#include <QSGTransformNode>
#include <QtMath>

Particles::Particles(QQuickItem* parent) : TickedItem(parent) {
    static quint32 count = 0;
    // Each instance gets a seed of its own, so that two of them do not throw the same pattern.
    m_random.seed(++count);
    setFlag(ItemHasContents);
}

QVariantList Particles::Sources() const {
    QVariantList sources;
    for (const Sprite& sprite : m_sprites)
        sources.push_back(QVariant::fromValue(sprite));
    return sources;
}

void Particles::SetSources(const QVariantList& sources) {
    m_particles.clear();
    m_sprites.clear();
    m_textures.clear();
    for (const QVariant& source : sources)
        m_sprites.push_back(ToSprite(source));
}

void Particles::componentComplete() {
    TickedItem::componentComplete();
    connect(this, &QQuickItem::visibleChanged, this, &Particles::Restart);
    Restart();
}

void Particles::Restart() {
    m_particles.clear();
    m_paused = false;
    update();
    if (isVisible() && m_playOnShow) play();
}

void Particles::play() {
    // Playing after a pause resumes without a new burst. In any other state the burst is owed
    // afresh.
    if (std::exchange(m_paused, false) && m_playing) return;
    m_owed = m_burst;
    m_playing = true;
    emit playingChanged();
}

void Particles::stop() {
    m_owed = 0;
    // Clearing the pause too lets the particles already in the air fly on and die.
    m_paused = m_playing = false;
    emit playingChanged();
}

// Needs at least one sprite, which Tick checks before calling.
void Particles::Emit() {
    // Half the spread lies to each side: 60 gives 30 degrees either way. As y grows downwards,
    // heading 0 is (0, -1), up, and 90 degrees is (1, 0), right.
    const qreal heading = qDegreesToRadians(m_direction + Between(-m_spread, m_spread) / 2);
    m_particles.push_back({
        .position = {Between(0, width()), Between(0, height())},
        .velocity = QPointF(std::sin(heading), -std::cos(heading)) * m_speed * Between(0.45, 1),
        .angle = m_spin > 0 ? Between(0, 360) : 0,
        .spin = Between(-m_spin, m_spin),
        .scale = Between(0.55, 1),
        .life = m_life * Between(0.7, 1),
        .sprite = m_random.generate() % m_sprites.size(),
        .tint = m_tints.isEmpty() ? QColor(Qt::white) : QColor(m_tints[m_random.bounded(m_tints.size())]),
    });
}

void Particles::Tick(float seconds) {
    if (m_paused) return;
    // Asked for before the dead are erased, so that losing the last particle still brings a
    // redraw.
    if (!m_particles.empty()) update();
    for (Particle& particle : m_particles) {
        particle.velocity.ry() += m_gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Without sprites the debt stays as it is, so a burst waits for the sources.
    if (!m_playing || m_sprites.empty()) return;
    // The fraction carries over: at 30 a second and ticks of 0.016 s the debt goes 0.48, 0.96,
    // 1.44, so the third tick emits one and keeps 0.44.
    for (m_owed += m_rate * seconds; m_owed >= 1; --m_owed)
        Emit();
    // A burst alone ends with its last particle, while a steady rate plays until stop.
    if (m_rate == 0 && m_particles.empty()) stop();
}

QSGNode* Particles::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!node) node = new QSGNode;
    // Centred on the origin, so that each particle turns and scales about its middle.
    const QRectF target(-m_size / 2, -m_size / 2, m_size, m_size);
    if (m_texturesScale != Surface::RasterScale() * m_size) m_textures.clear();
    m_texturesScale = Surface::RasterScale() * m_size;
    QSGNode* child = node->firstChild();
    for (const Particle& particle : m_particles) {
        if (!child) {
            child = new QSGTransformNode;
            child->appendChildNode(new QSGOpacityNode);
            node->appendChildNode(child);
        }
        const qreal spent = particle.age / particle.life;
        QMatrix4x4 matrix;
        matrix.translate(QVector3D(particle.position));
        matrix.rotate(static_cast<float>(particle.angle), 0, 0, 1);
        // Twinkling grows from 0.01 to 1.01 at half its life and back; the 0.01 keeps the matrix
        // from collapsing to nothing.
        matrix.scale(static_cast<float>(particle.scale * (m_twinkle ? std::sin(spent * M_PI) + 0.01 : 1)));
        static_cast<QSGTransformNode*>(child)->setMatrix(matrix);

        auto* fade = static_cast<QSGOpacityNode*>(child->firstChild());
        // Full until three quarters of the life are spent, then falling: at 0.9 it is 0.4.
        fade->setOpacity(m_twinkle ? 1 : std::min(1.0, (1 - spent) * 4));
        PaintedItem::Texture& texture = m_textures[{particle.sprite, particle.tint.rgba()}];
        // A texture that came back null is asked for again at the next drawing, and ShowQuads
        // skips it until then.
        if (!texture) texture = Picture::TextureOf(m_sprites[particle.sprite], target.size(), {particle.tint});
        PaintedItem::ShowQuads(fade, {{texture, target}});
        child = child->nextSibling();
    }
    // Nodes left over from a drawing with more particles go.
    while (child)
        delete std::exchange(child, child->nextSibling());
    return node;
}

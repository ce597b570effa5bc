/*
 * Draws an item's subtree a second time, as a texture under the parent of its outermost canvas,
 * and passes presses on it back to the subtree. The constructor hides the source and enters the
 * lift in a shared list. FollowAll goes through that list, and Follow copies the original's
 * visibility, opacity, area and place. Release takes the lift off the list first, because Follow
 * needs a living original.
 */
#include "engine/quick/items/LiftedItem.h"

#include "engine/quick/Surface.h"
#include "engine/quick/items/PaintedItem.h"
#include "engine/quick/items/Pressable.h"

#include <private/qquickitem_p.h>
#include <private/qquickshadereffectsource_p.h>

// One matrix holds the copy's whole place, since position, rotation and scale alone cannot express
// the shear that nested ancestors may add.
class Placement : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(const QTransform& transform) {
        if (std::exchange(m_transform, transform) != transform) update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(m_transform); }

private:
    QTransform m_transform;
};

namespace {

/// The copy's area changes in steps, so that a pulsing item does not need a new texture every frame.
constexpr qreal areaStep = 32;

QList<LiftedItem*> lifted;

/// The parent of the outermost canvas around the item.
QQuickItem* CanvasParentOf(QQuickItem* item) {
    QQuickItem* parent = &Surface::World();
    // The walk goes on to the root, so the last canvas found, the outermost, decides. Without any,
    // the world is the parent.
    for (; item; item = item->parentItem())
        if (item->property("sortingOrder").isValid()) parent = item->parentItem();
    return parent;
}

QRectF DrawnArea(QQuickItem* item) {
    const auto* painted = qobject_cast<PaintedItem*>(item);
    QRectF area = painted ? painted->PaintedRect() : item->boundingRect();
    // A clipping item cuts its children off, so they cannot widen the area.
    if (item->clip()) return area;
    for (QQuickItem* child : item->childItems())
        if (child->isVisible()) area |= child->mapRectToItem(item, DrawnArea(child));
    return area;
}

// Rounds outwards to whole steps: an extent from 10 to 70 becomes 0 to 3 steps, so 0 to 96.
QRectF Stepped(QRectF area) {
    return QTransform::fromScale(areaStep, areaStep)
        .mapRect(QRectF(QTransform::fromScale(1 / areaStep, 1 / areaStep).mapRect(area).toAlignedRect()));
}

} // namespace

LiftedItem::LiftedItem(QQuickItem* original)
    : QQuickItem(CanvasParentOf(original)),
      m_original(original),
      m_copy(new QQuickShaderEffectSource(this)),
      m_placement(new Placement(this)) {
    setAcceptedMouseButtons(Qt::LeftButton);
    m_placement->appendToItem(this);
    m_copy->setSmooth(true);
    m_copy->setOpacity(0.999); // At 1 the software renderer takes the texture for opaque.
    m_copy->setHideSource(true);
    m_copy->setSourceItem(original);
    connect(original, &QObject::destroyed, this, &LiftedItem::Release);
    lifted.push_back(this);
    Follow();
}

LiftedItem::~LiftedItem() {
    lifted.removeOne(this);
}

void LiftedItem::Release() {
    // Deletion comes later, so the lift must leave the list now, or the next FollowAll would reach
    // for an original that may be gone.
    lifted.removeOne(this);
    m_copy->setSourceItem(nullptr);
    setVisible(false);
    deleteLater();
}

void LiftedItem::FollowAll() {
    for (LiftedItem* item : lifted)
        item->Follow();
}

void LiftedItem::Follow() {
    setVisible(m_original->isVisible());
    if (!isVisible()) return;

    qreal opacity = 1;
    // Stops short of the shared parent, whose opacity already applies to the copy. An original at
    // 0.5 inside an item at 0.8 gives 0.4.
    for (const QQuickItem* item = m_original; item && item != parentItem(); item = item->parentItem())
        opacity *= item->opacity();
    setOpacity(opacity);

    const QRectF area = Stepped(DrawnArea(m_original));
    setSize(area.size());
    // The left factor applies first: the copy's own origin moves to the corner of the area, then
    // goes through the original's transform into the parent's coordinates.
    m_placement->Set(QTransform::fromTranslate(area.x(), area.y()) * m_original->itemTransform(parentItem(), nullptr));
    m_copy->setSize(area.size());
    m_copy->setSourceRect(area);
    m_copy->setTextureSize((area.size() * Surface::RasterScale()).toSize());
}

bool LiftedItem::IsWithinLift(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (std::ranges::any_of(lifted, [item](const LiftedItem* lift) { return lift->m_original == item; }))
            return true;
    return false;
}

Pressable* LiftedItem::ControlAt(QPointF scenePosition) const {
    return m_original ? qobject_cast<Pressable*>(Pressable::ReceiverAt(m_original, scenePosition)) : nullptr;
}

void LiftedItem::mousePressEvent(QMouseEvent* event) {
    m_held = ControlAt(event->scenePosition());
    // A press that hits no control is refused, so that items underneath can have it.
    event->setAccepted(m_held);
    if (m_held) m_held->Press(event->scenePosition());
}

void LiftedItem::mouseMoveEvent(QMouseEvent* event) {
    if (m_held) m_held->Move(event->scenePosition());
}

void LiftedItem::EndTap(bool completed) {
    // The control is forgotten before it is released, so an ungrab that follows a release finds
    // nothing and cannot cancel the finished tap.
    if (Pressable* held = std::exchange(m_held, nullptr)) held->Release(completed);
}

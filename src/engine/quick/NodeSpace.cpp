/*
 * Converts between the engine's coordinates, with y up and the origin at a centre, and those of Qt
 * Quick, with y down and the origin at a top left corner. World positions go through the scene and
 * are measured from the window's centre; local ones are measured from the parent's centre, in the
 * unit that `UnitOf` finds. Both refer to the item's transform origin, not its corner. An uneven
 * scale and a flip do not fit into the item's own `scale`, so the record keeps them and one extra
 * `QQuickScale` draws both. On an empty node the setters do nothing and the getters return a
 * default.
 */
#include "engine/quick/NodeRecord.h"
#include "engine/quick/Surface.h"
#include "engine/quick/items/LiftedItem.h"
#include "engine/quick/items/Pressable.h"
#include "engine/world/Camera.h"

#include <QtMath>
#include <private/qquicktranslate_p.h>

namespace {

// The orthographic size is half the visible height: a window 1080 high with a size of 5 gives 1080
// / 10 = 108 pixels to a unit.
qreal PixelsPerWorldUnit() {
    return Surface::Window().height() / (2 * Camera::orthographicSize);
}

QPointF WindowCenter() {
    return QRectF(QPointF(), Surface::Window().size()).center();
}

/// Flips y and changes the unit.
Vector2 ToGame(QPointF offset, qreal unit) {
    // At 108 pixels to a unit, an offset of (216, -108) becomes (2, 1).
    return {static_cast<float>(offset.x() / unit), static_cast<float>(-offset.y() / unit)};
}

QPointF FromGame(Vector2 position, qreal unit) {
    return {position.x * unit, -position.y * unit};
}

// The item must have a parent.
QPointF ParentCenter(const QQuickItem* item) {
    return QRectF(QPointF(), item->parentItem()->size()).center();
}

void ApplyStretchAndFlip(NodeRecord& record) {
    QQuickItem* item = record.item;
    if (!record.transform) {
        auto* transform = record.transform = new QQuickScale(item);
        // The origin of a `QQuickScale` is a fixed point, so it has to be set again whenever the
        // size moves the item's own origin.
        const auto center = [item, transform] { transform->setOrigin(QVector3D(item->transformOriginPoint())); };
        QObject::connect(item, &QQuickItem::widthChanged, transform, center);
        QObject::connect(item, &QQuickItem::heightChanged, transform, center);
        center();
        transform->appendToItem(item);
    }
    // The view is orthographic, so a turn about x or y only foreshortens.
    record.transform->setXScale(record.stretch.x * std::cos(qDegreesToRadians(record.flip.y)));
    // A turn about x shortens the height, so `flip.x` goes into the y scale and `flip.y` into the
    // x scale. 60 degrees gives a factor of 0.5, and 180 gives -1, a mirror image.
    record.transform->setYScale(record.stretch.y * std::cos(qDegreesToRadians(record.flip.x)));
}

} // namespace

qreal UnitOf(const QQuickItem* item) {
    // The nearest item that has the property decides, beginning with the item itself.
    for (; item; item = item->parentItem())
        if (const QVariant unit = item->property("worldUnit"); unit.isValid()) return unit.toReal();
    return 1;
}

Vector2 Node::Position() const {
    if (!*this) return {};
    const QQuickItem* item = m_record->item;
    // The transform origin stays put when the item itself is scaled or turned, so neither changes
    // the position.
    return ToGame(item->mapToScene(item->transformOriginPoint()) - WindowCenter(), PixelsPerWorldUnit());
}

void Node::SetPosition(Vector2 position) const {
    if (!*this) return;
    QQuickItem* item = m_record->item;
    const QPointF inWindow = WindowCenter() + FromGame(position, PixelsPerWorldUnit());
    // `mapFromScene` undoes the scale and turn of the ancestors; the origin is then taken off
    // because Qt places an item by its corner.
    item->setPosition(item->parentItem()->mapFromScene(inWindow) - item->transformOriginPoint());
}

Rect Node::WorldBounds() const {
    if (!*this) return {};
    const QRectF bounds = m_record->item->mapRectToScene({{}, m_record->item->size()}).translated(-WindowCenter());
    // Qt's bottom left has the largest y, which the flip makes the smallest. For a turned item
    // this is the upright box around it.
    return {ToGame(bounds.bottomLeft(), PixelsPerWorldUnit()), ToGame(bounds.topRight(), PixelsPerWorldUnit())};
}

Vector2 Node::LocalPosition() const {
    if (!*this) return {};
    const QQuickItem* item = m_record->item;
    return ToGame(item->position() + item->transformOriginPoint() - ParentCenter(item), UnitOf(item));
}

void Node::SetLocalPosition(Vector2 position) const {
    if (QQuickItem* item = ItemOf(*this))
        item->setPosition(ParentCenter(item) + FromGame(position, UnitOf(item)) - item->transformOriginPoint());
}

Vector2 Node::Size() const {
    // The height goes in negated because `ToGame` negates y: 100 by 40 at a unit of 1 comes out as
    // (100, 40).
    return *this ? ToGame({m_record->item->width(), -m_record->item->height()}, UnitOf(m_record->item)) : Vector2();
}

void Node::SetWidth(float width) const {
    if (!*this) return;
    m_record->item->setWidth(width * UnitOf(m_record->item));
    m_record->item->setImplicitWidth(m_record->item->width()); // What a layout goes by.
}

void Node::SetHeight(float height) const {
    if (!*this) return;
    m_record->item->setHeight(height * UnitOf(m_record->item));
    m_record->item->setImplicitHeight(m_record->item->height());
}

void Node::SetSize(Vector2 size) const {
    SetWidth(size.x);
    SetHeight(size.y);
}

Vector2 Node::Scale() const {
    // `SetScale` puts its value into one factor and leaves the other at 1, so the product gives it
    // back: (2, 2) is kept as a scale of 2, (2, 3) as a stretch.
    return *this ? m_record->stretch * static_cast<float>(m_record->item->scale()) : Vector2{1, 1};
}

void Node::SetScale(Vector2 scale) const {
    if (!*this) return;
    const bool uniform = scale.x == scale.y;
    m_record->item->setScale(uniform ? scale.x : 1);
    m_record->stretch = uniform ? Vector2{1, 1} : scale;
    // Once made, the transform stays, so an even scale must also reach it, or the previous stretch
    // would remain in effect.
    if (!uniform || m_record->transform) ApplyStretchAndFlip(*m_record);
}

float Node::Rotation() const {
    return *this ? static_cast<float>(-m_record->item->rotation()) : 0;
}

void Node::SetRotation(float degrees) const {
    // Qt turns clockwise for positive degrees, the engine counterclockwise.
    if (*this) m_record->item->setRotation(-degrees);
}

Vector2 Node::Flip() const {
    return *this ? m_record->flip : Vector2();
}

void Node::SetFlip(Vector2 degrees) const {
    if (!*this) return;
    m_record->flip = degrees;
    ApplyStretchAndFlip(*m_record);
}

void Node::RebuildLayout() const {
    if (*this) Surface::Polish();
}

float Node::Alpha() const {
    return *this ? static_cast<float>(m_record->item->opacity()) : 0;
}

void Node::SetAlpha(float alpha) const {
    if (*this) m_record->item->setOpacity(alpha);
}

bool Node::Interactable() const {
    return *this && Pressable::IsInteractable(m_record->item);
}

void Node::SetInteractable(bool interactable) const {
    if (*this) m_record->item->setProperty("interactable", interactable);
}

void Node::SetBlocksInput(bool blocks) const {
    if (*this) m_record->item->setEnabled(blocks);
}

void Node::SetShade(Color shade, bool withChildren) const {
    const auto apply = [color = ToQt(shade)](QQuickItem* item) {
        // Without this check, `setProperty` would add a dynamic property to items that declare no
        // shade.
        if (item->property("shade").isValid()) item->setProperty("shade", color);
    };
    if (withChildren)
        ForEachItem(ItemOf(*this), apply);
    else if (*this)
        apply(m_record->item);
}

void Node::Lift(int sortingOrder, bool tappable) const {
    if (!*this) return;
    // A second call keeps the existing lift and changes only its order and whether it takes input.
    if (!m_record->lift) m_record->lift = new LiftedItem(m_record->item);
    m_record->lift->setZ(sortingOrder);
    m_record->lift->setEnabled(tappable);
}

void Node::Drop() const {
    // The record lets go of the lift before `Release` runs, so the node no longer counts as lifted
    // during that call.
    if (IsLifted()) std::exchange(m_record->lift, nullptr)->Release();
}

bool Node::IsLifted() const {
    return *this && m_record->lift;
}

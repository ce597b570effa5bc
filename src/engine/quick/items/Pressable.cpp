#include "engine/quick/items/Pressable.h"

#include "engine/quick/items/LiftedItem.h"

#include <QCursor>
#include <private/qquickitem_p.h>

Pressable::Pressable(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QQuickItem::visibleChanged, this, [this] { Release(false); });
}

void Pressable::SetBlocker(bool blocker) {
    m_blocker = blocker;
    setCursor(blocker ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

bool Pressable::IsInteractable(const QQuickItem* item) {
    const QVariant interactable = item->property("interactable");
    return !interactable.isValid() || interactable.toBool();
}

bool Pressable::IsUsable() const {
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (!IsInteractable(item)) return false;
    return !m_blocker && isVisible() && isEnabled();
}

QQuickItem* Pressable::ReceiverAt(QQuickItem* root, QPointF scenePosition) {
    const bool inside = root->contains(root->mapFromScene(scenePosition));
    if (!root->isVisible() || !root->isEnabled() || (root->clip() && !inside)) return nullptr;
    if (const auto* lifted = qobject_cast<LiftedItem*>(root))
        return inside ? lifted->ControlAt(scenePosition) : nullptr;

    const QList<QQuickItem*> children = QQuickItemPrivate::get(root)->paintOrderChildItems();
    const bool takesTaps = inside && (root->acceptedMouseButtons() & Qt::LeftButton);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->z() < 0 && takesTaps) break;
        if (QQuickItem* receiver = ReceiverAt(*child, scenePosition)) return receiver;
    }
    return takesTaps ? root : nullptr;
}

void Pressable::SetPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) != pressed) emit pressedChanged();
}

void Pressable::Press() {
    if (!IsUsable()) return;
    m_held = true;
    SetPressed(true);
    emit pressStarted();
}

void Pressable::Move(QPointF scenePosition) {
    const bool inside = contains(mapFromScene(scenePosition));
    if (!m_held || inside == m_pressed) return;
    SetPressed(inside);
    if (!inside) emit exited();
}

void Pressable::Release(bool completed) {
    if (!std::exchange(m_held, false)) return;
    const bool wasInside = m_pressed;
    SetPressed(false);
    emit pressEnded();
    if (completed && wasInside && IsUsable()) emit clicked();
}

/*
 * Turns mouse events into taps. `Press` starts one and notes what lies on top at that point,
 * `Move` tracks whether the pointer is still inside, and `Release` ends it and decides whether it
 * was a click. `m_held` lasts for the whole press, while `m_pressed` drops whenever the pointer
 * leaves the control.
 */
#include "engine/quick/items/Pressable.h"

#include "engine/quick/items/LiftedItem.h"
#include "engine/world/Time.h"

#include <QCursor>
#include <QQuickWindow>
#include <private/qquickitem_p.h>

Pressable::Pressable(QQuickItem* parent) : QQuickItem(parent), m_shownAt(Time::RealElapsed()) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
    // Also when one of its parents is shown or hidden.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible()) m_shownAt = Time::RealElapsed();
        // Drops a press in progress without a click; does nothing if none is held.
        Release(false);
    });
}

void Pressable::SetBlocker(bool blocker) {
    m_blocker = blocker;
    setCursor(blocker ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

bool Pressable::IsInteractable(const QQuickItem* item) {
    const QVariant interactable = item->property("interactable");
    // An item without the property counts as interactable.
    return !interactable.isValid() || interactable.toBool();
}

bool Pressable::IsUsable() const {
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (!IsInteractable(item)) return false;
    return !m_blocker && isVisible() && isEnabled() && HasSettled();
}

bool Pressable::HasSettled() const {
    return Time::RealElapsed() - m_shownAt >= settleSeconds;
}

QQuickItem* Pressable::ReceiverAt(QQuickItem* root, QPointF scenePosition) {
    const bool inside = root->contains(root->mapFromScene(scenePosition));
    // Children may reach beyond their parent, so a point outside ends the search only where the
    // item clips.
    if (!root->isVisible() || !root->isEnabled() || (root->clip() && !inside)) return nullptr;
    if (const auto* lifted = qobject_cast<LiftedItem*>(root))
        return inside ? lifted->ControlAt(scenePosition) : nullptr;

    const QList<QQuickItem*> children = QQuickItemPrivate::get(root)->paintOrderChildItems();
    const bool takesTaps = inside && (root->acceptedMouseButtons() & Qt::LeftButton);
    // Backwards through the paint order, so what is drawn last is asked first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Children with a negative z are painted beneath their parent, which therefore takes the
        // tap before them.
        if ((*child)->z() < 0 && takesTaps) break;
        if (QQuickItem* receiver = ReceiverAt(*child, scenePosition)) return receiver;
    }
    return takesTaps ? root : nullptr;
}

void Pressable::SetPressed(bool pressed) {
    if (std::exchange(m_pressed, pressed) != pressed) emit pressedChanged();
}

QQuickItem* Pressable::TopReceiverAt(QPointF scenePosition) const {
    return window() ? ReceiverAt(window()->contentItem(), scenePosition) : nullptr;
}

void Pressable::Press(QPointF scenePosition) {
    if (!IsUsable()) return;
    m_held = true;
    m_pressedAt = scenePosition;
    m_receiverAtPress = TopReceiverAt(scenePosition);
    SetPressed(true);
    emit pressStarted();
}

void Pressable::Move(QPointF scenePosition) {
    const bool inside = contains(mapFromScene(scenePosition));
    // Acts only when the pointer crosses the edge; coming back inside presses the control again.
    if (!m_held || inside == m_pressed) return;
    SetPressed(inside);
    if (!inside) emit exited();
}

void Pressable::Release(bool completed) {
    // Cleared before the signals, so an ungrab that follows the release, or a handler that hides
    // the control, does not end the press twice.
    if (!std::exchange(m_held, false)) return;
    const bool wasInside = m_pressed;
    SetPressed(false);
    emit pressEnded();
    // A screen that came up over the control during the press took the finger's place.
    const bool sameScreen = TopReceiverAt(m_pressedAt) == m_receiverAtPress;
    // Usability is asked again because it may have changed during the press, or in a handler of
    // `pressEnded`.
    if (completed && wasInside && sameScreen && IsUsable()) emit clicked();
}

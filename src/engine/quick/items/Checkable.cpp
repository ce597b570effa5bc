/*
 * Turns clicks into checked changes; in a group, the newly checked member becomes `current` before
 * the previous one is unchecked.
 */
#include "engine/quick/items/Checkable.h"

Checkable::Checkable(QQuickItem* parent) : Pressable(parent) {
    connect(this, &Pressable::clicked, this, [this] { SetChecked(m_group || !m_checked); });
}

void Checkable::componentComplete() {
    Pressable::componentComplete();
    if (m_group && m_checked) m_group->current = this;
}

void Checkable::SetChecked(bool checked) {
    if (std::exchange(m_checked, checked) == checked) return;
    if (m_group && checked)
        if (Checkable* previous = std::exchange(m_group->current, this); previous && previous != this)
            previous->SetChecked(false);

    emit checkedChanged();
    // A listener that calls SetChecked from within `toggled` still changes the state.
    if (std::exchange(m_notifying, true)) return;
    emit toggled();
    m_notifying = false;
}

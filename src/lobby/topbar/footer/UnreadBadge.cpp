/*
 * Shows, hides and counts down a button's unread number, remembering the last amount so that one
 * can be taken off it.
 */
#include "lobby/topbar/footer/UnreadBadge.h"

void UnreadBadge::Update(std::optional<bool> shown, int amount) {
    if (!shown) return;
    SetActive(*shown);
    m_amount = amount;
    // 0 gives "!", 99 gives "99", and 100 gives "99+".
    m_text.SetText(amount <= 0 ? "!" : amount < 100 ? std::to_string(amount) : "99+");
}

void UnreadBadge::Decrement(std::optional<bool> staysShown) {
    // Going from 1 to 0 hides the badge, whatever the flag says.
    if (staysShown) Update(*staysShown && m_amount > 1, m_amount - 1);
}

/*
 * Pins wild overlays to spots on the screen, at most one to a cell.
 */
#include "slots/engine/reels/StickyPool.h"

#include "shell/assets/SpriteStorage.h"

void StickyObject::Init() {
    Dress(SpriteStorage::Instance()->m_stickyWild);
}

void StickyPool::PlaceObject(Vector2 p_pos) {
    // Positions are floats, so a near match counts: 0.3 away is covered, 0.5 is not.
    constexpr float withinTheCell = 0.5f;
    const auto covers = [p_pos](const Weak<StickyObject>& overlay) {
        return (overlay->GetNode().Position() - p_pos).Length() < withinTheCell;
    };
    if (std::ranges::none_of(InUse(), covers)) Place(p_pos);
}

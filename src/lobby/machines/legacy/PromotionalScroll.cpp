/*
 * Moves the strip by Speed each frame unless it is being dragged, and wraps it at either limit by
 * reordering its tiles.
 */
#include "lobby/machines/legacy/PromotionalScroll.h"

#include "engine/world/Time.h"

namespace {

constexpr int tilesPerWrap = 4;

void Shift(const Node& strip, float distance) {
    strip.SetLocalPosition(strip.LocalPosition() + Vector2{distance, 0});
}

} // namespace

void PromotionalScroll::OnUpdate() {
    if (GetNode().Get<bool>("m_isDragged")) return;
    Shift(Content, Speed * Time::Delta());
    OnValueChanged(Content.LocalPosition().x);
}

void PromotionalScroll::OnValueChanged(float p_newPos) {
    const int last = Content.ChildCount() - 1;
    const auto rotate = [this](int from, int to, float direction) {
        // Four tiles change ends and the strip shifts back by their width, so the others keep
        // their place: with a PerSize of 100, by 400.
        for (int tile = 0; tile < tilesPerWrap; ++tile)
            Content.Child(from).SetSiblingIndex(to);
        Shift(Content, direction * tilesPerWrap * PerSize);
    };
    if (p_newPos <= MinPos) rotate(0, last, 1);
    if (Content.LocalPosition().x >= MaxPos) rotate(last, 0, -1);
}

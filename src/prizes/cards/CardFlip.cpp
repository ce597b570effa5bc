/*
 * Turns a card in two halves. `Start` rotates it until it is edge-on, `FinishFlip` swaps the faces
 * there and rotates it back, and `CleanUpFlip` records the new side.
 */
#include "prizes/cards/CardFlip.h"

#include "engine/Tween.h"

namespace {

constexpr float halfTurnSeconds = 0.25f;
constexpr float edgeOnSeconds = 0.01f;
constexpr Vector2 edgeOn{0, 90};

} // namespace

CardFlip::CardFlip(Component* card)
    : m_card(card),
      rotationPivotRect(card, "rotationPivotRect"),
      frontGroup(card, "frontGroup"),
      backGroup(card, "backGroup") {}

void CardFlip::Start() {
    if (std::exchange(isFlipping, true)) return;
    Tween::Flip(m_card, rotationPivotRect, edgeOn,
                {.time = halfTurnSeconds, .ease = Ease::Linear, .onComplete = [this] { FinishFlip(); }});
}

void CardFlip::FinishFlip() {
    // `isFlipped` still names the old side here; it changes in `CleanUpFlip`.
    ShowFace(!isFlipped);
    Tween::Flip(m_card, rotationPivotRect, {},
                {.time = halfTurnSeconds, .delay = edgeOnSeconds, .ease = Ease::Linear, .onComplete = [this] {
                     CleanUpFlip();
                 }});
}

void CardFlip::CleanUpFlip() {
    isFlipping = false;
    isFlipped = !isFlipped;
    rotationPivotRect.SetFlip({});
}

void CardFlip::Show(bool back) {
    // A turn left running would reach `CleanUpFlip` later and toggle the side that is set here.
    Tween::Stop(rotationPivotRect);
    rotationPivotRect.SetFlip({});
    isFlipping = false;
    isFlipped = back;
    ShowFace(back);
}

void CardFlip::ShowFace(bool back) const {
    frontGroup.SetActive(!back);
    backGroup.SetActive(back);
}

/*
 * Dresses a collected symbol in the machine's art and flies it, shrinking, to the head of the bar,
 * where it is hidden.
 */
#include "slots/view/collect/CumulativePool.h"

#include "engine/Tween.h"
#include "shell/assets/SpriteStorage.h"
#include "slots/view/collect/CumulativeOverlay.h"

void CumulativeObject::Init() {
    Dress(SpriteStorage::Instance()->m_cumulativeSymbolAnimation);
}

void CumulativeObject::AnimateMovement() {
    constexpr float sizeOnArrival = 0.4f;
    TweenOptions flight{.time = CumulativePool::flightSeconds, .ease = Ease::InCubic};
    Tween::Scale(this, GetNode(), {sizeOnArrival, sizeOnArrival}, flight);
    // Set only after the scaling has its options, so that DoneAnimation runs once, for the move.
    flight.onComplete = [this] { DoneAnimation(); };
    Tween::Move(this, GetNode(), CumulativeOverlay::Instance()->GetHeadPosition(), flight);
}

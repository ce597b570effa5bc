/*
 * Flies an icon from one point to another over a set time, then hides it and tells the caller.
 */
#include "lobby/topbar/rewards/AnimationObject.h"

#include "engine/Tween.h"
#include "engine/world/Time.h"

void AnimationObject::Animate(Vector2 p_initial, Vector2 p_target, Action onArrival) {
    GetNode().Reactivate();
    StartRoutine(Fly(p_initial, p_target, std::move(onArrival)));
}

Routine AnimationObject::Fly(Vector2 initial, Vector2 target, Action onArrival) {
    for (float elapsed = 0; elapsed < flightSeconds;) {
        elapsed += Time::Delta();
        const float progress = std::min(elapsed / flightSeconds, 1.0f);
        GetNode().Set("progress", progress);
        // Halfway through, the icon has covered 50% of the way across but only 12.5% of the way up
        // or down.
        GetNode().SetPosition(
            {Lerp(initial.x, target.x, progress), Lerp(initial.y, target.y, Eased(Ease::InCubic, progress))});
        co_await NextFrame();
    }
    // Hidden before the callback, which may hand the icon back to its pool for another flight.
    SetActive(false);
    Call(onArrival);
}

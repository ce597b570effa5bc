/*
 * Animates a counter's scale and place frame by frame. A new value shows the counter and starts a
 * pulse up to 1.2 and back to 1, while a move glides it in local coordinates.
 */
#include "meta/minigames/picks/BJCounter.h"

#include "engine/world/Time.h"

namespace {

constexpr float pulseStep = 0.12f;
constexpr float pulseScale = 1.2f;
constexpr float glideSeconds = 0.25f;

} // namespace

void BJCounter::UpdateValue(int value) {
    SetValue(value);
    SetActive(true);
    StartRoutine(Pulse());
}

void BJCounter::MoveTo(Vector2 target) {
    StartRoutine(Glide(target));
}

Routine BJCounter::Pulse() {
    for (const float target : {pulseScale, 1.0f}) {
        for (float elapsed = 0; elapsed < pulseStep;) {
            co_await EndOfFrame();
            const Vector2 scale = GetNode().Scale();
            // The blend starts from the current scale, not the first one, so it speeds ahead: from
            // 1, a share of 0.5 gives 1.1, and then 0.75 gives 1.175.
            const float share = std::min(elapsed / pulseStep, 1.0f);
            GetNode().SetScale({Lerp(scale.x, target, share), Lerp(scale.y, target, share)});
            elapsed += Time::Delta();
        }
        GetNode().SetScale(target);
    }
}

Routine BJCounter::Glide(Vector2 target) {
    for (float elapsed = 0; elapsed < glideSeconds;) {
        co_await EndOfFrame();
        const Vector2 place = GetNode().LocalPosition();
        const float share = std::min(elapsed / glideSeconds, 1.0f);
        GetNode().SetLocalPosition({Lerp(place.x, target.x, share), Lerp(place.y, target.y, share)});
        elapsed += Time::Delta();
    }
    // The loop can end before a full share was applied, so the target is set outright.
    GetNode().SetLocalPosition(target);
}

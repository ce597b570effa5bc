/*
 * Computes positions, alphas, fills and scales for four separate behaviours. Two recompute on
 * every update, one feeds a tween's value through a spline, and one sets its scale once at
 * creation. In the repeating mover, a routine only advances a value from 0 towards 1, and the
 * update turns that value into a position and an alpha.
 */
#include "shell/effects/legacy/Movers.h"

#include "engine/Tween.h"
#include "engine/world/Camera.h"
#include "engine/world/Time.h"

#include <numbers>

namespace {

/// A Catmull-Rom spline, which passes through every point.
Vector2 PointOnPath(const std::vector<Vector2>& path, float share) {
    const int last = static_cast<int>(path.size()) - 1;
    const float position = share * static_cast<float>(last);
    const int segment = static_cast<int>(position);
    const float t = position - static_cast<float>(segment);
    // Clamping repeats the end points, which gives the first and last segments the outer
    // neighbours that the formula needs. It also lets a share of 1 land exactly on the last point.
    const auto at = [&](int offset) { return path[std::clamp(segment + offset, 0, last)]; };
    const Vector2 linear = at(1) - at(-1);
    const Vector2 quadratic = at(-1) * 2 - at(0) * 5 + at(1) * 4 - at(2);
    const Vector2 cubic = (at(0) - at(1)) * 3 + at(2) - at(-1);
    return at(0) + (linear + (quadratic + cubic * t) * t) * t / 2;
}

} // namespace

Routine UIPositionAnimator::Repeat() {
    co_await Seconds(delay);
    while (true) {
        for (float counter = Time::Delta() * speed; counter <= 1; counter += Time::Delta() * speed) {
            actuator = counter;
            co_await NextFrame();
        }
        co_await Seconds(pause);
    }
}

void UIPositionAnimator::OnUpdate() {
    GetNode().SetPosition(Lerp(locatorA.Position(), locatorB.Position(), actuator));
    // The alpha is 0 at both ends and 1 halfway, which hides the jump back to `locatorA`.
    GetNode().SetAlpha((1 - std::cos(2 * std::numbers::pi_v<float> * actuator)) / 2);
}

void PathMoveObject::Move() {
    if (m_lineRendererPath) m_path = LineRenderer(GetNode()).Points();
    if (m_path.empty()) return;
    Tween::Value(this, 1, 0, {.time = m_time},
                 [this](float share) { m_objectToMove.SetLocalPosition(PointOnPath(m_path, share)); });
}

void UI_FollowFillAmount::OnUpdate() {
    const float past = image.Fill() - startClamp;
    // With clamps of 0.2 and 0.7, a source fill of 0.45 gives 0.5. When the end is not above the
    // start there is nothing to divide by, so the fill switches from 0 to 1 at `startClamp`.
    Image(GetNode()).SetFill(endClamp > startClamp ? past / (endClamp - startClamp) : past >= 0 ? 1 : 0);
}

void CameraResizer::OnCreate() {
    // The app has one fixed camera, so the view is changed by scaling what it looks at.
    m_size = orthoSize * (aspectRatioWidth / aspectRatioHeight) / Camera::Aspect();
    // At an aspect of 2, the default settings make `m_size` 512 and the scale 768 / 512 = 1.5.
    GetNode().SetScale(orthoSize / m_size);
}

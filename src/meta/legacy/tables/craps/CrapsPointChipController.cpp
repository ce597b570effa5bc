/*
 * Moves the puck in a straight line, at even speed, to the spot of a point or to "off".
 */
#include "meta/legacy/tables/craps/CrapsPointChipController.h"

#include "engine/world/Time.h"

namespace {

constexpr float glideSeconds = 0.6f;

} // namespace

void CrapsPointChipController::MovePointChip(int p_pointValue, bool p_isPoint) {
    // Key 0 is the "off" spot, so the point's value counts only while there is a point.
    const auto spot = m_pointPositions.find(p_isPoint ? p_pointValue : 0);
    if (spot == m_pointPositions.end()) return;
    m_pointAnimator.SetTrigger(p_isPoint ? "PointOn" : "PointOff");
    StartRoutine(Glide(spot->second));
}

Routine CrapsPointChipController::Glide(Vector2 p_target) {
    const Vector2 start = m_pointObject.Position();
    for (float elapsed = 0; elapsed < glideSeconds; co_await NextFrame()) {
        elapsed += Time::Delta();
        // Halfway, at 0.3 seconds, a move from 1.91 to -2.79 stands at -0.44.
        const float share = std::min(elapsed / glideSeconds, 1.0f);
        m_pointObject.SetPosition({Lerp(start.x, p_target.x, share), Lerp(start.y, p_target.y, share)});
    }
    m_pointObject.SetPosition(p_target);
}

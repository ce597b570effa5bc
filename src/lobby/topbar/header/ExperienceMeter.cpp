/*
 * Shows the player's level and glides the bar to their share of the way to the next one. Each
 * refresh stops the running glide and starts a new one from where the bar stands, with effects
 * shown until it ends.
 */
#include "lobby/topbar/header/ExperienceMeter.h"

#include "engine/world/Time.h"
#include "player/PlayerDataManager.h"

namespace {

constexpr float moveSeconds = 1;
/// The share of the remaining way that a frame covers grows by this much a second.
constexpr float pull = 0.5f;

float LevelShare() {
    const float share = PlayerDataManager::Instance()->Percentage();
    // Keeps the fill between 0 and 1. Written this way round, a share that is not a number also
    // becomes 0.
    return share > 0 ? std::min(share, 1.0f) : 0;
}

} // namespace

void ExperienceMeter::Refresh() {
    if (!PlayerDataManager::Instance()) return;
    m_levelText.SetText(std::to_string(PlayerDataManager::Instance()->Level()));
    StopAllRoutines();
    StartRoutine(MoveToAnim());
}

Routine ExperienceMeter::MoveToAnim() {
    for (const Node& effect : m_expObjects)
        effect.SetActive(true);
    m_expParticles.Play();
    for (float elapsed = 0; elapsed <= moveSeconds;) {
        elapsed += Time::Delta();
        // The share is read every frame, so experience gained during the move is followed. The
        // factor is 0.25 after half a second and about 0.5 at the end.
        m_experienceBar.SetFill(Lerp(m_experienceBar.Fill(), LevelShare(), elapsed * pull));
        co_await NextFrame();
    }
    // The glide only closes part of the gap each frame, so the last bit is set outright.
    m_experienceBar.SetFill(LevelShare());
    for (const Node& effect : m_expObjects)
        effect.SetActive(false);
    m_expParticles.Stop();
}

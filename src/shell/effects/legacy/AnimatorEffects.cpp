/*
 * Plays, freezes, delays and blinks animations, particles and markers for a set of effects that
 * share no state with each other. Some act once per call, while others keep themselves going
 * through a timer, a clip event or the update. Flags and start times held in each object decide
 * whether a repeated call does anything.
 */
#include "shell/effects/legacy/AnimatorEffects.h"

#include "core/Format.h"
#include "engine/Diagnostics.h"
#include "engine/world/Random.h"
#include "engine/world/Time.h"

void TapParticlePool::PlayParticle() {
    // The index only grows and the remainder picks the item, so three items restart in the order
    // 0, 1, 2, 0. The empty test also prevents a remainder by zero.
    if (!poolObj.empty()) poolObj[particleIndex++ % poolObj.size()].Reactivate();
}

void RandomizeAnimationCycleOffset::OnCreate() {
    Animator(GetNode()).OnClipEntered(Guard(&RandomizeAnimationCycleOffset::Randomize));
}

void RandomizeAnimationCycleOffset::Randomize() {
    const Animator animator(GetNode());
    // Both the start and a clip event lead here. The empty test comes first, so a call before
    // there is a clip does not use up the single turn.
    if (animator.CurrentClip().empty() || std::exchange(_hasRandomized, true)) return;
    animator.Play(animator.CurrentClip(), Random::Range(0.0f, 1.0f));
}

void ParticleSystemsTrigger::ParticleSystem_Play(int index) {
    // A negative index becomes a huge `size_t`, so this one test rejects it as well.
    if (static_cast<size_t>(index) >= _particleSystem.size()) return;
    _particleSystem[index].Play();
    Console::Write(Console::LogType::Log, Format("ParticleSystem {0} is triggered", index));
}

void SampleAnim::Animate() {
    animator.Play("sampleanim", bar.Get<float>("value"));
    StartRoutine([this]() -> Routine {
        co_await EndOfFrame();
        animator.SetSpeed(0);
    });
}

void AnimationDelay::TriggerAnimation() {
    constexpr float shortestRest = 3;
    m_animator.SetTrigger(m_triggerName);
    Schedule(shortestRest);
}

void AnimationDelay::Schedule(float soonest) {
    // Sorting keeps the range the right way round when `m_max` is below the rest: with 2 and 3 the
    // wait is between 2 and 3 seconds.
    const auto [least, most] = std::minmax(soonest, m_max);
    Invoke("TriggerAnimation", Random::Range(least, most), [this] { TriggerAnimation(); });
}

void CoinFx::MoveAnimation() {
    // A call while the item is showing is dropped and does not lengthen its second.
    if (std::exchange(isAnimating, true)) return;
    SetActive(true);
    Invoke("ResetAnimation", 1, [this] { ResetAnimation(); });
}

void CoinFx::ResetAnimation() {
    isAnimating = false;
    SetActive(false);
}

void TapZoneViewer::SetTouch(bool touch) {
    IsTouch = touch;
    startViewerTime = Time::Elapsed();
    if (!touch) render.SetActive(false);
}

void TapZoneViewer::OnUpdate() {
    if (!IsTouch || !Time::HasReached(Time::Elapsed(), startViewerTime + 1)) return;
    render.SetActive(!render.ActiveSelf());
    startViewerTime = Time::Elapsed();
}

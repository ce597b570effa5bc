#pragma once

#include "shell/effects/Effect.h"

/// Restarts the next of its items each time.
class TapParticlePool : public Effect {
public:
    void PlayParticle();

private:
    std::vector<Node> poolObj = Field("poolObj");
    size_t particleIndex = 0;
};

/// On a `Motion`: starts its first clip from a random point, so that many copies do not move in step.
class RandomizeAnimationCycleOffset : public Effect {
    void OnCreate() override;
    void OnStart() override { Randomize(); }
    void Randomize();

    bool _hasRandomized = false;
};

/// The target of the animation event "DisableAnimatorEvent".
class DisableAnimator : public Effect {
public:
    void DisableAnimatorEvent() { m_animator.SetEnabled(false); }

private:
    void OnCreate() override {
        m_animator.OnEvent("DisableAnimatorEvent", Guard(&DisableAnimator::DisableAnimatorEvent));
    }

    Animator m_animator{this, "m_animator"};
};

class ParticleSystemsTrigger : public Effect {
public:
    /// Ignores an index that names none.
    void ParticleSystem_Play(int index);

private:
    std::vector<ParticleSystem> _particleSystem = Field("_particleSystem");
};

/// Freezes the clip "sampleanim" at the point that a bar's `value` names.
class SampleAnim : public Effect {
public:
    void Animate();

private:
    Animator animator{this, "animator"};
    Node bar{this, "bar"};
};

/// Fires a trigger at random intervals.
class AnimationDelay : public Effect {
public:
    void TriggerAnimation();

private:
    void OnStart() override { Schedule(0); }
    void Schedule(float soonest);

    Animator m_animator{this, "m_animator"};
    float m_max = Field("m_max");
    std::string m_triggerName = Field("m_triggerName");
};

/// Shows its item for a second.
class CoinFx : public Effect {
public:
    void MoveAnimation();
    void ResetAnimation();

private:
    bool isAnimating = false;
};

/// Blinks a marker, a second on and a second off, while it is told that there is a touch.
class TapZoneViewer : public Effect {
public:
    void SetTouch(bool touch);

private:
    void OnUpdate() override;

    Node render{this, "render"};
    bool IsTouch = Setting("isTouch", true);
    double startViewerTime = 0;
};

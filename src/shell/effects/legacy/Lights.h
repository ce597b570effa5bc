#pragma once

#include "shell/effects/Effect.h"

/// One light, whose alpha follows a curve.
class LightsAnimationScript : public Effect {
public:
    void AnimateLight();
    void Stop();

private:
    void OnStart() override { ShowAt(0); }
    void ShowAt(float share);
    Routine Animate();

    /// Alphas at even steps from the start to the end.
    std::vector<float> LightsAnimCurve = Setting<std::vector<float>>("lightsAnimCurve", {0, 1, 0});
    float AnimationLength = Setting("animationLength", 1.0f);
    RoutineHandle _lightRoutine;
};

/// Flashes the lights on and below its item, in turn or all together.
class LightsGroupScript : public Effect {
public:
    void StartLights();
    void StopLights();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { StopLights(); }
    Routine Flash();

    bool StartOnEnable = Setting("startOnEnable", false);
    float DelayToNextLight = Setting("delayToNextLight", 0.0f);
    bool AllFlashAtOnce = Setting("allFlashAtOnce", false);
    float AllFlashCycleTime = Setting("allFlashCycleTime", 1.0f);
    /// The items that the template lists here are given their class.
    std::vector<Weak<LightsAnimationScript>> lights = Setting<decltype(lights)>("lights", {});
    size_t currentLight = 0;
    RoutineHandle _updateRoutine;
};

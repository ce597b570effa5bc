/*
 * Flashes lights at two levels: each light runs a routine that samples its alpha curve, and a
 * group routine decides which lights to restart and when. Starting either one stops its earlier
 * routine first, so two never compete for the same object. The group gathers its active lights
 * anew on every start, and while it runs it passes over those that have since gone.
 */
#include "shell/effects/legacy/Lights.h"

#include "engine/world/Time.h"

void LightsAnimationScript::AnimateLight() {
    _lightRoutine.Stop();
    _lightRoutine = StartRoutine(Animate());
}

void LightsAnimationScript::Stop() {
    _lightRoutine.Stop();
    GetNode().SetAlpha(0);
}

void LightsAnimationScript::ShowAt(float share) {
    if (LightsAnimCurve.empty()) return;
    const size_t last = LightsAnimCurve.size() - 1;
    const float position = std::min(share, 1.0f) * static_cast<float>(last);
    const auto step = static_cast<size_t>(position);
    // With the curve 0, 1, 0 a share of 0.75 gives position 1.5, so the alpha is 0.5, halfway from
    // the second point to the third. At a share of 1 there is no next point, and the clamp reuses
    // the last.
    GetNode().SetAlpha(Lerp(LightsAnimCurve[step], LightsAnimCurve[std::min(step + 1, last)], position - step));
}

Routine LightsAnimationScript::Animate() {
    for (float currentTime = 0; currentTime < AnimationLength;) {
        currentTime += Time::Delta();
        ShowAt(currentTime / AnimationLength);
        co_await NextFrame();
    }
    // With a length of 0 the loop never runs, and this alone sets the final alpha.
    ShowAt(1);
}

void LightsGroupScript::OnEnable() {
    if (StartOnEnable) StartLights();
}

void LightsGroupScript::OnDisable() {
    if (StartOnEnable) StopLights();
}

void LightsGroupScript::StartLights() {
    lights = GetNode().GetComponentsInChildren<LightsAnimationScript>();
    std::erase_if(lights, [](const auto& light) { return !light->IsActive(); });
    _updateRoutine.Stop();
    // `Flash` takes a remainder by the number of lights, so it must not start with none.
    if (!lights.empty()) _updateRoutine = StartRoutine(Flash());
}

void LightsGroupScript::StopLights() {
    _updateRoutine.Stop();
    for (const auto& light : lights)
        if (light) light->Stop();
}

Routine LightsGroupScript::Flash() {
    while (true) {
        const size_t turn = currentLight++ % lights.size();
        for (size_t index = 0; index < lights.size(); ++index)
            if (lights[index] && (AllFlashAtOnce || index == turn)) lights[index]->AnimateLight();
        co_await Seconds(AllFlashAtOnce ? AllFlashCycleTime : DelayToNextLight);
    }
}

/*
 * Adds one fixed step of rotation per fixed update unless paused, so at a speed of 90 a full turn
 * takes four seconds.
 */
#pragma once

#include "engine/world/Time.h"
#include "shell/effects/Effect.h"

/// Turns its item, `speed` degrees a second.
class UI_Rotate_Z : public Effect {
public:
    void Pause() { isPaused = true; }
    void Play() { isPaused = false; }

private:
    void OnFixedUpdate() override {
        if (!isPaused) GetNode().SetRotation(GetNode().Rotation() + speed * Time::fixedDelta);
    }

    float speed = Setting("speed", 1.0f);
    bool isPaused = Setting("isPaused", false);
};

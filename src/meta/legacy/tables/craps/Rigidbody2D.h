#pragma once

#include "engine/Component.h"

/// Just enough of a moving body for the dice: a velocity slowed by drag, and gravity by a scale.
class Rigidbody2D : public Component {
public:
    float gravityScale = 1;
    float drag = 0;
    Vector2 velocity;

    void AddImpulse(Vector2 p_impulse) { velocity = {velocity.x + p_impulse.x, velocity.y + p_impulse.y}; }

private:
    static constexpr float gravity = -9.81f;

    void OnFixedUpdate() override;
};

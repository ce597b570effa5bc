/*
 * Advances a body by one fixed step.
 */
#include "meta/legacy/tables/craps/Rigidbody2D.h"

#include "engine/world/Time.h"

void Rigidbody2D::OnFixedUpdate() {
    constexpr float step = Time::fixedDelta;
    // Dividing keeps the factor between 0 and 1 however large a positive drag is.
    const float slowing = 1 / (1 + drag * step);
    velocity = {velocity.x * slowing, (velocity.y + gravity * gravityScale * step) * slowing};
    const Vector2 place = GetNode().Position();
    GetNode().SetPosition({place.x + velocity.x * step, place.y + velocity.y * step});
}

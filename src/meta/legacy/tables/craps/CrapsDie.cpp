/*
 * Throws a die by physics and animation together, towards a value fixed beforehand. Rolling stores
 * the value and starts a routine that pushes the body; the clip's end event then stops it and
 * shows the face. The done flag is false between the two.
 */
#include "meta/legacy/tables/craps/CrapsDie.h"

#include "engine/Diagnostics.h"

void CrapsDie::OnCreate() {
    m_rigid = GetNode().GetOrAddComponent<Rigidbody2D>();
    // The scale defaults to 1, which would pull the die down the screen.
    m_rigid->gravityScale = 0;
    m_rigid->drag = 1.5f;
    m_startingPosition = GetNode().Position();
    m_animator.OnEvent("DoneAnimation", Guard([this] { DoneAnimation(); }));
}

void CrapsDie::Roll(float p_forceMultiplier, float p_yPosition, float p_delay, int p_rollValue) {
    m_rollTarget = p_rollValue;
    StartRoutine(RollRoutine(p_forceMultiplier, p_yPosition, p_delay));
}

Routine CrapsDie::RollRoutine(float p_forceMultiplier, float p_yPosition, float p_delay) {
    m_doneAnimating = false;
    GetNode().SetPosition({m_startingPosition.x, m_startingPosition.y + p_yPosition});
    m_sprite.SetActive(false);
    if (p_delay != 0) co_await Seconds(p_delay);
    m_animator.SetTrigger("Roll");
    // A multiplier of 0.25 gives -5, so the die flies left.
    m_rigid->AddImpulse({p_forceMultiplier * -20, 0.1f});
}

void CrapsDie::DoneAnimation() {
    m_sprite.SetActive(true);
    Console::Write(Console::LogType::Error, "Done Animating " + std::to_string(m_rollTarget));
    m_rigid->velocity = {};
    m_doneAnimating = true;
    m_sprite.SetSprite(FaceOf(m_rollTarget));
}

Sprite CrapsDie::FaceOf(int p_value) const {
    // Zero or less wraps to a huge index here, so the value itself is tested too.
    const auto index = static_cast<size_t>(p_value - 1);
    return p_value >= 1 && index < m_diceSprites.size() ? m_diceSprites[index] : Sprite();
}

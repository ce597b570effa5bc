#pragma once

#include "engine/Widgets.h"
#include "meta/legacy/tables/craps/Rigidbody2D.h"

/// A die that is thrown across the table and lands on the value that its caller chose.
class CrapsDie : public Component {
public:
    void Roll(float p_forceMultiplier, float p_yPosition, float p_delay, int p_rollValue);
    /// The end of the roll's clip calls it.
    void DoneAnimation();
    bool IsDone() const { return m_doneAnimating; }

private:
    void OnCreate() override;
    Routine RollRoutine(float p_forceMultiplier, float p_yPosition, float p_delay);
    /// A value without a face shows none.
    Sprite FaceOf(int p_value) const;

    Image m_sprite{this, "m_sprite"};
    std::vector<Sprite> m_diceSprites = Field("m_diceSprites");
    Weak<Rigidbody2D> m_rigid;
    Vector2 m_startingPosition;
    Animator m_animator{this, "m_animator"};
    bool m_doneAnimating = true;
    int m_rollTarget = 1;
};

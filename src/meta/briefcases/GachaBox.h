#pragma once

#include "engine/Component.h"
#include "engine/widgets/Animator.h"

/// The briefcase that rattles and bursts open whenever it is shown.
class GachaBox : public Component {
public:
    void ShowFirstPrize();
    void playSFX();

private:
    void OnCreate() override;

    Animator motion{this, "motion"};
};

#pragma once

#include "engine/Component.h"
#include "prizes/sweepstakes/SweepstakesModels.h"

// TODO(prizes): the rest of the class.
class SweepstakesItem : public Component {
public:
    void Init(const SweepstakesDataModel& /*sweepstakes*/) {}
};

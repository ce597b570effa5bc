#pragma once

#include "engine/Component.h"
#include "prizes/sweepstakes/SweepstakesModels.h"

// TODO(prizes): the rest of the class.
class RotatingSweepstakesItem : public Component {
public:
    void Init(const std::vector<SweepstakesDataModel>& /*list*/) {}
};

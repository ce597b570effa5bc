#pragma once

#include "backend/models/LevelUpModels.h"
#include "shell/bases/BaseOverlay.h"

// TODO(player): the rest of the class.
class LevelUpOverlay : public BaseOverlay<LevelUpOverlay> {
public:
    using BaseOverlay::Open;
    void Open(AWSResponseModels::LevelUpRewardDataModel,
              std::optional<AWSResponseModels::LevelUpRewardBoosterDataModel>,
              std::optional<AWSResponseModels::MysteryGiftDataModel>) {}
};

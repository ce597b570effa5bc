#pragma once

#include "backend/models/RewardModels.h"
#include "engine/Sprite.h"

namespace BriefcaseRewards {

struct Reveal {
    Sprite picture;
    std::string name;
    std::string description;
};

/// Gives the player the reward and says how to show it. One that the app does not know gives nothing.
std::optional<Reveal> Credit(const AWSResponseModels::VirtualRewardDataModel& reward, const Sprite& coinPicture,
                             const Sprite& diamondPicture);

} // namespace BriefcaseRewards

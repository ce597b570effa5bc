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
/// A gift is not yet in the balances with which a running spin will end, so it is added to those too.
std::optional<Reveal> Credit(const AWSResponseModels::VirtualRewardDataModel& reward, bool isGift,
                             const Sprite& coinPicture, const Sprite& diamondPicture);

} // namespace BriefcaseRewards

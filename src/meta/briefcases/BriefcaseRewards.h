#pragma once

#include "backend/models/RewardModels.h"
#include "engine/Sprite.h"
#include "player/Payment.h"

namespace BriefcaseRewards {

struct Reveal {
    Sprite picture;
    std::string name;
    std::string description;
};

/// The coins and diamonds of all of a briefcase's rewards, which the wallet takes whole or not at all.
Payment PaymentOf(const AWSResponseModels::BriefcasePurchaseDataModel& contents);
/// Gives the player a reward and says how to show it: the coins and diamonds only once `PaymentOf` has been paid.
/// One that the app does not know gives nothing.
std::optional<Reveal> Give(const AWSResponseModels::VirtualRewardDataModel& reward, const Sprite& coinPicture,
                           const Sprite& diamondPicture);

} // namespace BriefcaseRewards

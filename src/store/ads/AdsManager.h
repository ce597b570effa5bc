#pragma once

#include "core/Json.h"
#include "engine/Singleton.h"

// TODO(store): the rest of the class.
class AdsManager : public ComponentSingleton<AdsManager> {
public:
    void StartFirstSlotCooldownTimer() {}
    void Init() {}
    bool RewardedAdReady(bool /*ignorePreload*/) const { return false; }
    void ShowRewardAd(const std::string& /*placement*/,
                      std::function<void(bool success, const std::string& status)> /*callback*/) {}
    void ValidateRewardedAdWatch(const std::string& /*placement*/, std::function<void(const Json&)> /*callback*/) {}
    void ShowInterstitialAdWithConstraints(const std::string& /*placement*/,
                                           std::optional<bool> /*showOverride*/ = {}) {}
};

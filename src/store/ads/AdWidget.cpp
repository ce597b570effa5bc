/*
 * Plays a rewarded ad on a tap and leaves the outcome to the derived class.
 */
#include "store/ads/AdWidget.h"

#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "store/ads/AdsManager.h"

bool AdWidget::IsAdAvailable() {
    return AdsManager::Instance()->RewardedAdReady(false);
}

void AdWidget::WatchAd() {
    AudioManager::PlayDefaultTapSound();
    // Turned off before the ad is requested, so that a second tap cannot start another one.
    m_adBtn.SetInteractable(false);
    if (!IsAdAvailable())
        return PromptOverlay::Instance()->Open("Advertisement",
                                               "There are no videos available at the moment. Please try again later");
    AdsManager::Instance()->ShowRewardAd(
        "mysterygift", Guard([this](bool success, const std::string&) { success ? AdSuccess() : AdFail(); }));
}

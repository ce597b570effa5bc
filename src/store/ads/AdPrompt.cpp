/*
 * Shows the button when an ad can be offered, and allows another try after a failed video.
 */
#include "store/ads/AdPrompt.h"

#include "shell/popups/PromptOverlay.h"

bool AdPrompt::CheckIfCanShowAd() {
    m_adBtn.SetActive(IsAdAvailable());
    return m_adBtn.ActiveSelf();
}

void AdPrompt::AdFail() {
    adSuccess = false;
    m_adBtn.SetInteractable(true);
    PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ads to claim the reward");
}

/*
 * Shows the button while an ad can be offered, and turns it off with the last sprite once the
 * video was watched.
 */
#include "store/ads/AdButton.h"

#include "shell/support/Profile.h"

void AdButton::CheckIfCanShowAd() {
    Offer(IsAdAvailable());
    m_adImage.SetSprite(m_adSprite.front());
}

void AdButton::OverrideSlotsAdButton() {
    if (Profile::GetGameMode() == GameMode::Slots) Offer(false);
}

// Shows the watched state without asking whether an ad is ready.
void AdButton::OpenMultiplier() {
    m_adBtn.SetActive(true);
    AdSuccess();
}

void AdButton::AdSuccess() {
    m_adBtn.SetInteractable(false);
    m_adImage.SetSprite(m_adSprite.back());
}

void AdButton::Offer(bool offered) {
    m_adBtn.SetActive(offered);
    m_adBtn.SetInteractable(offered);
}

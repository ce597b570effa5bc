/*
 * Fills the win popup and plays its animation, whose end closes it unless the double button is on
 * show. With a message the first page is used, without one the second.
 */
#include "shell/popups/ResultOverlay.h"

#include "player/PlayerDataManager.h"

namespace {

// Keeps the metal between BASE and GOLD, since it serves as an index into `titleTreatments`. A
// player who is no VIP gets GOLD.
VIPType TitleMetal(const PlayerDataManager& player) {
    const VIPType metal = player.VIPMetal();
    return player.IsVIP() && metal >= VIPType::BASE && metal <= VIPType::GOLD ? metal : VIPType::GOLD;
}

} // namespace

void ResultOverlay::OnCreate() {
    m_anim.OnEvent("OnAnimationEnded", Guard([this] {
                       if (!m_double.ActiveSelf()) Close();
                   }));
}

void ResultOverlay::Open(const std::string& p_title, const std::string& p_message, float p_speed, bool p_double,
                         Action p_ondouble) {
    BaseGameBundleOverlay::Open();
    const auto player = PlayerDataManager::Instance();
    for (const Label& title : {m_titleText, m_titleText2}) {
        title.SetMaterial(titleTreatments[static_cast<size_t>(TitleMetal(*player))]);
        title.SetText(p_title);
    }
    m_tier.SetSprite(player->GetTierIcon());
    m_messageText.SetText(p_message);
    m_OnDouble = std::move(p_ondouble);
    m_page1.SetActive(!p_message.empty());
    m_page2.SetActive(p_message.empty());
    m_double.SetActive(p_double);
    // The popup is reused, and `OnDouble` or `Close` left the button disabled last time.
    m_double.SetInteractable(true);
    m_anim.SetSpeed(p_speed);
    m_anim.Play("ResultsOverlay");
}

void ResultOverlay::OnDouble() {
    // Disabled before the call, so that a second tap cannot ask for the double twice.
    m_double.SetInteractable(false);
    Call(m_OnDouble);
}

void ResultOverlay::Close() {
    m_double.SetInteractable(false);
    BaseGameBundleOverlay::Close();
}

/*
 * Fills one popup in two forms, a daily VIP briefcase or a notice that the membership has ended.
 * Both entry points turn the metal into an index for the art and colour lists, then pass through
 * Show, which picks the visible half and stores the callback.
 */
#include "player/levels/PromptVIPOverlay.h"

#include "core/Format.h"
#include "shell/audio/AudioManager.h"

namespace {

VIPType NearestMetal(VIPType metal) {
    return std::clamp(metal, VIPType::BRONZE, VIPType::GOLD);
}

size_t LookOf(VIPType metal) {
    // The lists begin with bronze at index 0, so this relies on BRONZE having the value 1.
    return static_cast<size_t>(NearestMetal(metal)) - 1;
}

} // namespace

void PromptVIPOverlay::Open(const std::string& p_strTitle, VIPType p_vipType, int p_currentDay, Action p_callback) {
    const size_t look = LookOf(p_vipType);
    m_buttonTxt.SetText("OKAY");
    m_titleTxt.SetText(p_strTitle);
    m_briefcase.SetSprite(briefcaseSpr.at(look));
    m_VIPtypetxt.SetText(EnumName(NearestMetal(p_vipType)) + " BRIEFCASE");
    m_VIPtypetxt.SetColor(vipTextColor.at(look));
    m_dayTxt.SetText("DAY " + ToText(p_currentDay));
    Show(look, false, std::move(p_callback));
}

void PromptVIPOverlay::OpenExpire(VIPType p_vipType, Action p_callback) {
    const size_t look = LookOf(p_vipType);
    // Names the metal as given, while its colour may be borrowed from the nearest one.
    m_VIPTypeExpiredtxt.SetText("Your " + hexColors.at(look) + EnumName(p_vipType) +
                                " VIP</color>\nsubscription has ended.");
    vipExpiredSubtitle.SetText("Refresh it at the shop!");
    m_buttonTxt.SetText("SHOP");
    Show(look, true, std::move(p_callback));
}

void PromptVIPOverlay::Show(size_t look, bool expired, Action callback) {
    vipActiveParent.SetActive(!expired);
    vipExpiredParent.SetActive(expired);
    m_background.SetColor(vipBGColors.at(look));
    ivraImg.SetSprite(ivraSPr.at(look));
    m_callback = std::move(callback);
    BaseOverlay::Open();
}

void PromptVIPOverlay::OnClickOkay() {
    AudioManager::PlayDefaultTapSound();
    // Taken out before closing, so a callback that reopens this popup can store a new one without
    // losing it.
    const Action callback = Take(m_callback);
    Close();
    Call(callback);
}

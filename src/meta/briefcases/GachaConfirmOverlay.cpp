/*
 * Fills the dialog for one briefcase type and keeps the caller's callback until the buy button is
 * tapped. Open writes the balances of all types but leaves only the requested type's panel active.
 */
#include "meta/briefcases/GachaConfirmOverlay.h"

#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "slots/engine/catalogue/SlotsDataManager.h"

void GachaConfirmOverlay::Open(GatchaType p_type, Action p_callback) {
    const auto player = PlayerDataManager::Instance();
    for (const GatchaType type : EnumValues<GatchaType>()) {
        const auto index = static_cast<size_t>(type);
        gachaRemainingCurrency[index].SetText(type == GatchaType::BRONZE ? Grouped(player->Coins())
                                                                         : Grouped(player->Diamonds()));
        m_gachaConfirmPanel[index].SetActive(type == p_type);
    }
    if (RemoteSettings::IsIARCReview()) ::SetActive(m_gachaCoinObjs, false);
    if (SlotsDataManager::Instance()->DesignHomeUnlock() < 0) ::SetActive(m_gachaDesignHomeObjs, false);
    m_callback = std::move(p_callback);
    BaseGameBundleOverlay::Open();
}

void GachaConfirmOverlay::OnClickBuy() {
    AudioManager::PlayDefaultTapSound();
    // Take empties the member before the call, so a second tap while the dialog closes buys
    // nothing.
    Call(Take(m_callback));
    Close();
}

// Skips any gradual fade: the dialog turns invisible and finishes closing in one step.
void GachaConfirmOverlay::FadeOut() {
    CanvasGroup().SetAlpha(0);
    OnClose();
}

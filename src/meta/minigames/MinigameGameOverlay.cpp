#include "meta/minigames/MinigameGameOverlay.h"

#include "core/Format.h"
#include "prizes/cash/CashPrizeRevealOverlay.h"
#include "prizes/cash/ClaimCashPromptOverlay.h"
#include "services/help/RateOverlay.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/ResultOverlay.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/SlotsSession.h"
#include "slots/view/hud/SlotsHUD.h"

void MinigameGameOverlay::OnCreate() {
    for (const Weak<MinigameItem>& item : m_minigameItems)
        item->m_button.OnClick(Guard([this, item] { OnClickItem(*item); }));
}

void MinigameGameOverlay::Open(const AWSResponseModels::MinigameInstantWinDataModel& p_data) {
    BaseOverlay::Open();
    data = p_data;
    if (SlotsSession::InTournament()) {
        m_secondSubtitleText.SetText("Pick symbols to reveal what you've won!");
    } else {
        CashPrizeRevealOverlay::Instance()->OpenMinigameReveal(static_cast<int>(data.showValue));
        m_secondSubtitleText.SetText(
            "Pick symbols to reveal what you've won! Get three '$' symbols and win the revealed prize!");
    }
    m_titleImage.SetSprite(SpriteStorage::Instance()->minigameTitle);
    for (const Weak<MinigameItem>& item : m_minigameItems)
        item->Init(SpriteStorage::Instance()->minigameExtraSymbol);

    m_picks = std::min(data.prizeSequence.size(), m_minigameItems.size());
    EndWhenAllArePicked();
}

void MinigameGameOverlay::OnClickItem(MinigameItem& p_item) {
    if (m_currentPick >= m_picks) return;
    AudioManager::Instance()->PlaySound("minigameTap");
    const AWSResponseModels::InstantWinPrizeDataModel& entry = data.prizeSequence[m_currentPick++];
    if (entry.cur1 == 0) m_minigameTally += entry.cur3;
    p_item.SetSelected(entry.cur1 == 0 ? ToText(entry.cur3) : "$");
    EndWhenAllArePicked();
}

void MinigameGameOverlay::EndWhenAllArePicked() {
    if (m_currentPick == m_picks) Invoke("EndMinigame", 1, [this] { EndMinigame(); });
}

void MinigameGameOverlay::EndMinigame() {
    if (IsClosing() || !SlotsGameController::IsLoaded()) return;
    AudioManager::Instance()->PlaySound("minigameGameOver");
    if (data.prizeType == "cur1")
        ClaimCash();
    else
        PayCoins();

    SlotsHUD::Instance()->minigameActive = false;
    if (const auto reveal = CashPrizeRevealOverlay::Exist()) reveal->Close();
    Close();
    if (!ClaimCashPromptOverlay::Exist()) RateOverlay::Schedule();
}

void MinigameGameOverlay::ClaimCash() const {
    const auto instead = data.conversionInfo.value_or(AWSResponseModels::InstantWinConvertDataModel());
    ClaimCashPromptOverlay::Instance()->Open(static_cast<int>(data.prizeValue), instead.cur3, instead.vip, instead.cur7,
                                             data.prizeId,
                                             [](ClaimCashPromptOverlay::ResultState, const PrizeDataModel&) {
                                                 if (SlotsGameController::IsLoaded())
                                                     SlotsGameController::Instance()->ApplyCashWin();
                                             });
}

void MinigameGameOverlay::PayCoins() const {
    constexpr float resultSpeed = 0.4f;
    const int64_t won = std::max<int64_t>(data.prizeValue, 0);
    const std::string message =
        Format("You've won {0} {1}!\n<size=40>Bet of {2}  x  your score of {3}  x  a {4}x bonus multiplier</size>",
               Tools::ConvertChips(won, false), SlotsSession::InTournament() ? "Points" : "Coins",
               Tools::ConvertChips(SlotsHUD::Instance()->TotalBet(), false), m_minigameTally,
               RichText::Escape(data.multiplier));
    ResultOverlay::Instance()->Open("NICE GAME", message, resultSpeed);
    SlotsGameController::Instance()->ApplyBonusWin(1, won);
}

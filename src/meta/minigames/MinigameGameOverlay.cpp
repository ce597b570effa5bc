/*
 * Runs the pick game from its opening to its payout. Open stores the backend's result and sets how
 * many picks there are; each tap then reveals an entry and adds its coins to the tally. The last
 * pick schedules the end, which either opens the cash prompt or pays coins through the slots
 * controller. The tally only explains the win: the amount paid is the backend's prize value.
 */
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
        // At the reveal's width, past which the figure is spoilt rather than cut.
        CashPrizeRevealOverlay::Instance()->OpenMinigameReveal(Amount<int>(data.showValue));
        m_secondSubtitleText.SetText(
            "Pick symbols to reveal what you've won! Get three '$' symbols and win the revealed prize!");
    }
    m_titleImage.SetSprite(SpriteStorage::Instance()->minigameTitle);
    for (const Weak<MinigameItem>& item : m_minigameItems)
        item->Init(SpriteStorage::Instance()->minigameExtraSymbol);

    // Five entries on nine symbols give five picks; nine entries on five symbols also give five,
    // as no tap could reach the rest.
    m_picks = std::min(data.prizeSequence.size(), m_minigameItems.size());
    // An empty sequence has no tap to end it, so the check runs here too.
    EndWhenAllArePicked();
}

void MinigameGameOverlay::OnClickItem(MinigameItem& p_item) {
    // Taps during the delay before the end stop here. Otherwise they would read past the sequence.
    if (m_currentPick >= m_picks) return;
    AudioManager::Instance()->PlaySound("minigameTap");
    const AWSResponseModels::InstantWinPrizeDataModel& entry = data.prizeSequence[m_currentPick++];
    // A symbol that cannot be read as a coin symbol shows "$"; one whose coins cannot be read shows none, and the
    // score that it spoils shows neither.
    if (entry.cur1.Number() != 0) {
        p_item.SetSelected("$");
    } else {
        // The tally takes in the raw amount, so one unreadable entry among readable ones spoils
        // the whole score. A "$" entry leaves it alone.
        m_minigameTally = Together(m_minigameTally, Amount<int64_t>(entry.cur3));
        const std::optional<int> coins = entry.cur3.Number();
        p_item.SetSelected(coins ? ToText(*coins) : "");
    }
    EndWhenAllArePicked();
}

void MinigameGameOverlay::EndWhenAllArePicked() {
    if (m_currentPick == m_picks) Invoke("EndMinigame", 1, [this] { EndMinigame(); });
}

void MinigameGameOverlay::EndMinigame() {
    // The call comes after a delay, in which the overlay may have begun to close or the slot game
    // been unloaded. The payout below needs the controller.
    if (IsClosing() || !SlotsGameController::IsLoaded()) return;
    AudioManager::Instance()->PlaySound("minigameGameOver");
    if (data.prizeType == "cur1")
        ClaimCash();
    else
        PayCoins();

    SlotsHUD::Instance()->minigameActive = false;
    // A tournament game opens no reveal, so there may be none to close.
    if (const auto reveal = CashPrizeRevealOverlay::Exist()) reveal->Close();
    Close();
    // The payout has already run, so a cash prompt it opened is found here and holds back the
    // rating request.
    if (!ClaimCashPromptOverlay::Exist()) RateOverlay::Schedule();
}

void MinigameGameOverlay::ClaimCash() const {
    // Without conversion details the prompt gets default ones.
    const auto instead = data.conversionInfo.value_or(AWSResponseModels::InstantWinConvertDataModel());
    ClaimCashPromptOverlay::Instance()->Open(Amount<int>(data.prizeValue), instead.cur3, instead.vip, instead.cur7,
                                             data.prizeId,
                                             [](ClaimCashPromptOverlay::ResultState, const PrizeDataModel&) {
                                                 // The answer can come after the slot game has gone.
                                                 // The callback captures nothing, since this overlay
                                                 // closes right after opening the prompt.
                                                 if (SlotsGameController::IsLoaded())
                                                     SlotsGameController::Instance()->ApplyCashWin();
                                             });
}

void MinigameGameOverlay::PayCoins() const {
    constexpr float resultSpeed = 0.4f;
    const bool inTournament = SlotsSession::InTournament();
    const std::optional<int64_t> won = data.prizeValue.Number();
    // The spin's balance pays the coins either way; a win that cannot be read, or below nothing, shows none of it.
    if (won < 0) {
        ResultOverlay::Instance()->Open("NICE GAME",
                                        Format("Your reward is pending, you'll receive your {0} at a later time.",
                                               inTournament ? "points" : "coins"),
                                        resultSpeed);
        return SlotsGameController::Instance()->ApplyCashWin();
    }
    // The sum that made the win shows only whole: a score or a multiplier that cannot be read leaves it out.
    const std::optional<int64_t> score = m_minigameTally.Number();
    const std::optional<int> multiplier = data.multiplier.Known();
    // The test is for presence, not size: a score of 0 still shows the second line.
    const std::string message =
        Format("You've won {0} {1}!", Tools::ConvertChips(*won, false), inTournament ? "Points" : "Coins") +
        (score && multiplier ? Format("\n<size=40>Bet of {0}  x  your score of {1}  x  a {2}x bonus multiplier</size>",
                                      Tools::ConvertChips(SlotsHUD::Instance()->TotalBet(), false), *score, *multiplier)
                             : "");
    ResultOverlay::Instance()->Open("NICE GAME", message, resultSpeed);
    SlotsGameController::Instance()->ApplyBonusWin(1, *won);
}

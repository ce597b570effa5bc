/*
 * Shows the manager's three slots as rows and lets the player claim finished ones. The overlay
 * keeps no copy of the challenges: `UpdateData` reads them afresh on opening and after each claim.
 */
#include "meta/legacy/DailyChallengesOverlay.h"

#include "meta/legacy/DailyChallengesManager.h"
#include "shell/support/Extension.h"
#include "shell/support/Tarvel.h"

namespace {

std::string ModeText(ChallengeGameMode mode) {
    switch (mode) {
    case ChallengeGameMode::Slots: return "SLOTS";
    case ChallengeGameMode::Blackjack: return "BLACKJACK";
    case ChallengeGameMode::Roulette: return "ROULETTE";
    case ChallengeGameMode::VideoPoker: return "VIDEO POKER";
    default: return "";
    }
}

std::string RewardText(const DailyRewardData& reward) {
    return Extension::ConvertToSymbol(reward.Amount) +
           (reward.RewardType == DailyRewardType::chips ? " CHIPS" : " VIP POINTS");
}

// Progress 3 of 5 reads "3/5". From 5 on it reads "CLAIM", and "CLAIMED" once collected.
std::string ProgressText(const ChallengeData& challenge) {
    if (!challenge.IsDone()) return Format("{0}/{1}", challenge.CurrentValue(), challenge.Goal());
    return challenge.HasCollected() ? "CLAIMED" : "CLAIM";
}

} // namespace

void DailyChallengesOverlay::OnCreate() {
    // `slot` is captured by value, so each button keeps its own number after the loop has ended.
    for (int slot = 0; slot < DailyChallengesManager::slotCount; ++slot)
        m_claimButtons.at(slot).OnClick(Guard([this, slot] { ClaimReward(slot); }));
}

void DailyChallengesOverlay::Open() {
    BaseOverlay::Open();
    UpdateData();
}

void DailyChallengesOverlay::UpdateData() {
    Tarvel::Log("DailyChallengesOverlay.UpdateData", "INFO", "blue");
    // Every row is written in full, and an empty slot gets blank texts, so nothing from an earlier
    // refresh stays visible.
    for (int slot = 0; slot < DailyChallengesManager::slotCount; ++slot) {
        const auto& challenge = DailyChallengesManager::Instance()->GetChallengeData(slot);
        rows.at(slot).Set("vacant", !challenge);
        m_modeText.at(slot).SetText(challenge ? ModeText(challenge->Mode()) : "");
        m_rewardText.at(slot).SetText(challenge ? RewardText(DailyChallengesManager::GetReward(slot)) : "");
        m_progressText.at(slot).SetText(challenge ? ProgressText(*challenge) : "");
        // `challenge` is tested first because an empty slot must not be dereferenced. This
        // condition is also what limits claims to finished, uncollected challenges, since the
        // manager does not check that itself.
        m_claimButtons.at(slot).SetInteractable(challenge && challenge->IsDone() && !challenge->HasCollected());
    }
}

void DailyChallengesOverlay::ClaimReward(int p_position) {
    Tarvel::Log("DailyChallengesOverlay.ClaimReward", "INFO", "blue");
    DailyChallengesManager::Instance()->ClaimReward(p_position);
    // Redraws at once, which turns "CLAIM" into "CLAIMED" and disables the button.
    UpdateData();
}

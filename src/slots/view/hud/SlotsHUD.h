#pragma once

#include "shell/bases/BaseOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/SlotsConstants.h"

// TODO(slots-view): the rest of the class.
class SlotsHUD : public BaseOverlay<SlotsHUD> {
public:
    Node Tournament_HUD() const { return {}; }
    Node Paytable() const { return {}; }
    void OnClickPaytable() {}
    void SetAutoSpinCount(int /*count*/) {}
    void InitPiggyBankProgress(float /*fillPercent*/, bool /*canOpen*/) {}
    uint64_t TotalBet() const { return SlotsConstants::SLOTS_BET_VALUES.at(Profile::GetBetCategory()).front(); }
    uint64_t BetValue() const { return TotalBet() / Profile::GetLineCount(); }
    int AutoSpinCount() const { return 0; }
    bool CanMakeBet(uint64_t /*targetAmount*/) const { return true; }
    void EnableInput(bool /*enable*/) {}
    void InitStartingBet() {}
    void InitBetCountBtn() {}
    void InitPaytable() {}
    void RefreshBetValuesAndCurrentBet() {}
    void SetBetByValue(uint64_t /*bet*/) {}
    void OnClickStop() {}
    void UpdateMessage(const std::string& /*p_message*/) {}
    void UpdateMessageIcons(const std::string& /*p_message*/, SlotSymbol /*p_symbol*/, int /*p_count*/) {}
    void UpdateWinnings(uint64_t /*p_val*/) {}
    void UpdateFreeSpinLabel(int /*p_val*/) {}
    void ShowBonus(bool /*p_bool*/) {}
    void AnimateDiamond(int /*amount*/) {}
    void AnimateEntry(int /*amount*/, int /*baseAmount*/, int /*multi*/) {}
    void PiggyBankProgress(float /*fillPercent*/, bool /*canOpen*/) {}
    void StartClaimPiggyBank() {}
    bool minigameActive = false;
    bool shouldTriggerPiggyBank = false;
    bool hasEncounteredPiggyBankAdErrors = false;
};

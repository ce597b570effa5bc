/*
 * Turns a step of the bet ladder into the total bet, the bet for one line, the label and the
 * profile's record. The starting bet, the plus and minus buttons, the max button and a bet given
 * by value all end in `UpdateTotalBetLabel`, so the bet fields change together there. The category
 * picks the ladder and an index means nothing without it, so the entry points that may meet a new
 * category read it from the profile first.
 */
#include "slots/view/hud/SlotsHUD.h"

#include "platform/Haptics.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsSession.h"
#include "slots/engine/rules/BetChoice.h"
#include "tournaments/TournamentHUD.h"
#include "tutorials/SlotsTutorialOverlay.h"

namespace {

/// How many times over the player should be able to pay the recommended bet.
uint64_t BetThreshold() {
    return SlotsSession::InTournament() ? RemoteSettings::BetThresholds("tournament_slots", 20)
                                        : RemoteSettings::BetThresholds("normal_slots", 100);
}

} // namespace

// A machine without bets gets a ladder of the single bet 0. The ladder is thus never empty, which
// the clamp to size - 1, the lookup by index and the modulo in `StepBet` rely on.
const SlotsConstants::BetLadder& SlotsHUD::Ladder() const {
    static const SlotsConstants::BetLadder none = {0};
    const auto& ladder = SlotsConstants::BetLadderOf(m_betCategory);
    return ladder.empty() ? none : ladder;
}

std::optional<uint64_t> SlotsHUD::CurrentCurrency() const {
    return SlotsSession::InTournament() ? SlotsSession::TournamentPanel()->Credits()
                                        : PlayerDataManager::Instance()->Coins();
}

void SlotsHUD::InitStartingBet() {
    m_betCategory = Profile::GetBetCategory();
    // When the credits are not known, or no step is recommended, the starting bet already in the
    // profile stands.
    if (SlotsSession::InTutorial())
        Profile::SetStartingBet(SlotsTutorialOverlay::Exist()->startingBet);
    else if (const auto held = CurrentCurrency())
        if (const auto step = BetChoice::Recommended(Ladder(), *held, BetThreshold())) Profile::SetStartingBet(*step);
    UpdateTotalBetLabel(Profile::GetStartingBet());
}

void SlotsHUD::InitLineCountBtn() {
    m_lineValue = std::max(Profile::GetLineCount(), 1);
    UpdateTotalLinesLabel();
}

void SlotsHUD::UpdateTotalLinesLabel() {
    m_totalLinesLabel.SetText(std::to_string(m_lineValue));
    UpdatePaylineButtons();
}

void SlotsHUD::RefreshBetValuesAndCurrentBet() {
    m_betCategory = Profile::GetBetCategory();
    UpdateTotalBetLabel(Profile::GetBetIndex());
}

void SlotsHUD::UpdateTotalBetLabel(int p_index) {
    // Must come first: the division below needs the line count of this machine, which is held to
    // at least 1.
    InitLineCountBtn();
    m_betTableIndex = std::clamp(p_index, 0, static_cast<int>(Ladder().size()) - 1);
    Profile::SetBetIndex(m_betTableIndex);
    m_totalBetValue = Ladder()[m_betTableIndex];
    // Whole coins only: a total of 100 over 30 lines gives 3 for a line, while the total stays
    // 100.
    m_betValue = m_totalBetValue / m_lineValue;
    m_totalBetLabel.SetText(Tools::ConvertChips(m_totalBetValue));
    ShowSpinReady(CanMakeBet(m_totalBetValue));
}

void SlotsHUD::SetBet(int p_betIndex, bool silent) {
    if (!silent) AudioManager::Instance()->PlaySound("increment");
    UpdateTotalBetLabel(p_betIndex);
    // Stores the index after clamping, not the one asked for.
    Profile::SetLastBetIndex(m_betTableIndex);
}

void SlotsHUD::SetBetByValue(uint64_t bet) {
    m_betCategory = Profile::GetBetCategory();
    const auto& ladder = Ladder();
    if (const auto step = std::ranges::find(ladder, bet); step != ladder.end())
        SetBet(static_cast<int>(step - ladder.begin()), true);
}

void SlotsHUD::StepBet(int direction, const std::string& sound) {
    AudioManager::Instance()->PlaySound(sound);
    if (PlayerDataManager::Instance()->isVibrateEnable()) Service<Haptics>().Selection();
    const auto steps = static_cast<int>(Ladder().size());
    // Wraps at both ends. Of 5 steps, going down from 0 gives (0 - 1 + 5) % 5 = 4, and going up
    // from 4 gives 0. Without the added steps, the remainder of -1 would be negative.
    SetBet((m_betTableIndex + direction + steps) % steps, true);
}

void SlotsHUD::OnClickMaxLines() {
    AudioManager::Instance()->PlaySound("maxbet");
    SetBet(BetChoice::Highest(Ladder(), PlayerDataManager::Instance()->Coins(), Profile::GetStartingBet()), true);
}

void SlotsHUD::EnableBetInput(bool /*flag*/) {
    for (const Button& button : {addBetButton, lessBetButton, maxBetButton})
        button.SetInteractable(false);
}

void SlotsHUD::UpdateMinMaxBtn(bool flag) {
    // False changes nothing here, so it does not lock the buttons.
    if (!flag) return;
    const bool canRise = m_betTableIndex + 1 < static_cast<int>(Ladder().size());
    addBetButton.SetInteractable(canRise);
    maxBetButton.SetInteractable(canRise);
    lessBetButton.SetInteractable(m_betTableIndex > 0);
}

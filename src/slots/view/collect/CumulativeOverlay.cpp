/*
 * Runs a bar that fills toward a target and shows a reward beside it. Open takes the machine's art
 * and target and starts both progress and reward at zero; the setters then overwrite them.
 * AddProgress raises the count, lets WinReward empty the bar when the target is reached, and
 * starts a tween from m_previousProgress to m_currentProgress. StopAnimations ends that by
 * bringing back the still pictures and the exact values. While progress or target is missing, the
 * bar is empty and its text blank.
 */
#include "slots/view/collect/CumulativeOverlay.h"

#include "core/Format.h"
#include "engine/Tween.h"
#include "lobby/topbar/TopBarHUD.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Extension.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/SlotsSession.h"

namespace {

constexpr float animationSeconds = 2;
constexpr int coinsThatFly = 10;

} // namespace

void CumulativeOverlay::Open() {
    BaseGameBundleOverlay::Open();
    Init();
}

void CumulativeOverlay::Init() {
    const SpriteStorage& art = *SpriteStorage::Instance();
    m_targetProgress = SlotsGameController::Instance()->m_dataHolder.cumulativeProgressTarget.Number();
    // Removes the copies of an earlier opening, which would otherwise stay under the new ones.
    ClearAnimations();
    m_headImage.SetSprite(art.m_cumulativeHead);
    m_goalImage.SetSprite(art.m_cumulativeGoal);
    m_miniSymbolImage.SetSprite(art.m_cumulativeMiniSymbol);
    m_rewardImage.SetSprite(SlotsSession::InTournament() ? art.tokenIcon : art.coinIcon);
    art.m_cumulativeHeadAnimation.Instantiate(m_headParentAnimation);
    art.m_cumulativeGoalAnimation.Instantiate(m_goalParentAnimation);
    SetProgress(0);
    SetReward(0);
}

void CumulativeOverlay::Close() {
    ClearAnimations();
    BaseGameBundleOverlay::Close();
}

void CumulativeOverlay::SetTargetProgress(std::optional<int> targetProgress) {
    m_targetProgress = targetProgress;
    UpdateProgress();
}

void CumulativeOverlay::SetProgress(std::optional<int> p_value) {
    m_currentProgress = p_value;
    UpdateProgress();
}

void CumulativeOverlay::SetReward(Amount<int64_t> p_value) {
    const std::optional<int64_t> reward = p_value.Number();
    // A negative number is treated like a missing one, so the text below is converted only from a
    // number of 0 or more.
    m_rewardAmount = reward && *reward >= 0 ? p_value : Amount<int64_t>::Unreadable();
    m_rewardText.SetText(m_rewardAmount.Spoilt() ? "" : Tools::ConvertChips(*reward, false));
}

void CumulativeOverlay::AddProgress(int p_incrementValue) {
    // Saved before the sum and before WinReward resets the count, as the tween starts from here.
    // At 18 of 20, adding 5 wins and sets the count to 0, so the bar glides from 0.9 down to 0.
    m_previousProgress = m_currentProgress;
    if (m_currentProgress) *m_currentProgress += p_incrementValue;
    // An empty optional compares as less than any number, so a missing target or count cannot win.
    if (m_targetProgress > 0 && m_currentProgress >= *m_targetProgress) WinReward();

    m_headParentAnimation.SetActive(true);
    m_headImage.SetActive(false);
    // An addition during the two seconds replaces the running tween, so that two of them do not
    // move the bar at once.
    Tween::Stop(GetNode());
    // Unless the addition won, the text keeps the old count until StopAnimations updates it at the
    // end.
    Tween::Value(this, 0, 1, {.time = animationSeconds, .onComplete = [this] { StopAnimations(); }},
                 [this](float step) { AnimateProgress(step); });
}

void CumulativeOverlay::AnimateProgress(float p_value) {
    const float from = FractionOf(m_previousProgress);
    m_progressBar.SetFill(from + (FractionOf(m_currentProgress) - from) * std::clamp(p_value, 0.0f, 1.0f));
}

void CumulativeOverlay::WinReward() {
    // In a tournament the reward is shown as tokens, so no coins fly.
    if (!SlotsSession::InTournament())
        TopBarHUD::Instance()->SpawnCoinFromPosition(m_goalParentAnimation.Position(), coinsThatFly);
    SetReward(0);
    SetProgress(0);
    m_goalImage.SetActive(false);
    m_goalParentAnimation.SetActive(true);
    m_chestAnimation.SetActive(true);
}

// 5 of 20 gives 0.25 and 25 of 20 is held at 1. A target of zero or less gives 0, which also
// avoids dividing by it.
float CumulativeOverlay::FractionOf(std::optional<int> progress) const {
    return progress && m_targetProgress > 0
               ? std::clamp(static_cast<float>(*progress) / static_cast<float>(*m_targetProgress), 0.0f, 1.0f)
               : 0;
}

void CumulativeOverlay::UpdateProgress() {
    m_progressBar.SetFill(FractionOf(m_currentProgress));
    m_progressText.SetText(
        m_targetProgress && m_currentProgress ? Format("{0}/{1}", *m_currentProgress, *m_targetProgress) : "");
}

void CumulativeOverlay::StopAnimations() {
    m_headImage.SetActive(true);
    m_goalImage.SetActive(true);
    for (const Node& animation : {m_headParentAnimation, m_goalParentAnimation, m_chestAnimation})
        animation.SetActive(false);
    UpdateProgress();
}

void CumulativeOverlay::ClearAnimations() {
    // The tween goes first, so that no later step moves the bar again after it has been set to its
    // resting value.
    Tween::Stop(GetNode());
    StopAnimations();
    Extension::DestroyChildren(m_headParentAnimation);
    Extension::DestroyChildren(m_goalParentAnimation);
}

#pragma once

#include "core/Amount.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// The bar that collected symbols fill. It only shows: the backend counts them and pays the reward.
class CumulativeOverlay : public BaseGameBundleOverlay<CumulativeOverlay> {
public:
    void Open() override;
    void Close() override;

    /// None, as a goal that the machine's reply spoilt: the bar counts toward none and shows none.
    void SetTargetProgress(std::optional<int> targetProgress);
    /// None, as a count that the tournament's reply spoilt: the bar shows none of it and, not knowing where it stands,
    /// wins nothing until the machine is entered again.
    void SetProgress(std::optional<int> p_value);
    /// Symbols beyond the target are not carried over.
    void AddProgress(int p_incrementValue);
    /// Shows nothing of a reward that cannot be read or is below zero, nor of any sum with it, until it is set again.
    void SetReward(Amount<int64_t> p_value);
    void AddReward(Amount<int64_t> p_incrementValue) { SetReward(Together(m_rewardAmount, p_incrementValue)); }
    Vector2 GetHeadPosition() const { return m_headParentAnimation.Position(); }

private:
    bool OpensWhileClosing() const override { return true; }
    void Init();
    void UpdateProgress();
    /// One step of the bar's move from the progress before the last addition to the progress now.
    void AnimateProgress(float p_value);
    void WinReward();
    void StopAnimations();
    void ClearAnimations();
    float FractionOf(std::optional<int> progress) const;

    Image m_progressBar{this, "m_progressBar"};
    Label m_progressText{this, "m_progressText"};
    Image m_headImage{this, "m_headImage"};
    Image m_goalImage{this, "m_goalImage"};
    Image m_miniSymbolImage{this, "m_miniSymbolImage"};
    Image m_rewardImage{this, "m_rewardImage"};
    Label m_rewardText{this, "m_rewardText"};
    Node m_headParentAnimation{this, "m_headParentAnimation"};
    Node m_goalParentAnimation{this, "m_goalParentAnimation"};
    Node m_chestAnimation{this, "m_chestAnimation"};
    std::optional<int> m_previousProgress = 0;
    std::optional<int> m_currentProgress = 0;
    std::optional<int> m_targetProgress = 20;
    Amount<int64_t> m_rewardAmount = 0;
};

/*
 * Declares the challenge list as parallel columns of widgets that are refreshed together.
 */
#pragma once

#include "shell/bases/BaseOverlay.h"

/// Lists the three daily challenges.
class DailyChallengesOverlay : public BaseOverlay<DailyChallengesOverlay> {
public:
    void Open() override;
    void UpdateData();
    void ClaimReward(int p_position);

private:
    void OnCreate() override;

    // In this and the lists below, the index is the slot number. Each needs at least three
    // entries, since `at` throws otherwise.
    std::vector<Node> rows = Field("rows");
    std::vector<Label> m_modeText = Field("m_modeText");
    std::vector<Label> m_rewardText = Field("m_rewardText");
    std::vector<Label> m_progressText = Field("m_claimButtons");
    std::vector<Button> m_claimButtons = Field("m_claimButtons");
    Button closeButton{this, "closeButton", &DailyChallengesOverlay::Close};
};

#pragma once

#include "meta/legacy/ChallengeData.h"
#include "shell/bases/NonMonoManager.h"

#include <array>

/// The skeleton of a feature that was never finished: nothing fills its slots, and no reward is credited.
class DailyChallengesManager : public NonMonoManager<DailyChallengesManager> {
public:
    static constexpr int slotCount = 3;

    void LoadChallenges() {}
    void SaveChallenges() {}
    void GenerateChallenges() {}
    void TriggerChallenge(ChallengeGameMode /*p_mode*/, int /*p_challengeId*/, int /*p_value*/, bool /*p_increment*/) {}
    static int GetGoal(ChallengeGameMode /*p_mode*/, int /*p_challengeId*/) { return 0; }
    static DailyRewardData GetReward(int /*p_position*/) { return {}; }

    /// With `None`, in any mode.
    static ChallengeData RandomChallenge(int p_position, ChallengeGameMode p_mode);
    std::optional<ChallengeData>& GetChallengeData(int p_position) { return m_challengeData.at(p_position); }
    void ClaimReward(int p_position);

private:
    std::array<std::optional<ChallengeData>, slotCount> m_challengeData;
};

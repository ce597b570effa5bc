#pragma once

#include "core/DateTime.h"
#include "core/Json.h"
#include "engine/Component.h"

namespace AWSResponseModels {
struct BriefcasePurchaseDataModel;
struct VIPRewardDataModel;
} // namespace AWSResponseModels

/// The conductor of the main scene and the parent of every screen. It makes the managers, one a frame, and signs
/// the player in.
class GameLoader : public Component {
public:
    static Weak<GameLoader> Instance() { return s_instance; }

    /// The screen has a tablet's shape.
    bool isIpad = false;
    /// When set, some popups act by themselves after `delayClose` seconds.
    bool isAutoClose = Field("isAutoClose");
    int delayClose = Field("delayClose");

    /// What follows every login: the top bar, the daily reward, the lobby.
    Routine StartGame();
    /// Claims the daily reward if it is due.
    Routine GetDailyLoginReward(bool fromLogin);
    /// Opens the briefcase after index `last`, and so on to the end of the list.
    void RewardNextVIPBriefcase(int metal, int last,
                                const std::vector<AWSResponseModels::BriefcasePurchaseDataModel>& briefcaseAwardList,
                                bool fromLogin);
    /// Lets links and other actions run. It acts once after each `StartGame`, so whatever held loading up may call it.
    void EndLoadingEvent();

private:
    static constexpr double TIMEOUT_MINUTES = 15;
    static constexpr double BINGO_ROUND_TIMEOUT_MINUTES = 7;

    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    Routine Init();
    void OnDailyLoginReward(const Json& reply, bool fromLogin);
    void WelcomeBackVIP(const AWSResponseModels::VIPRewardDataModel& reward, bool fromLogin);
    void OnFocusRegained();
    void RefreshCurrentScreen();
    bool WasAwayFor(double minutes) const;

    static inline Weak<GameLoader> s_instance;

    DateTime startTime;
    DateTime m_outOfFocusTime;
    float RELOAD_TIMEOUT_HOURS = 6;
    RoutineHandle m_dailyRewardClaim;
    bool m_isLoading = false;
};

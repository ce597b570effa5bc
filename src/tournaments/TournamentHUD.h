#pragma once

#include "core/DateTime.h"
#include "engine/Widgets.h"
#include "tournaments/TournamentModels.h"
#include "tournaments/TournamentPlayerData.h"

class PrizingDisplay;
class SlotsTournamentRanking;
namespace AWSResponseModels {
struct SpinDataModel;
}

/// The tournament's panel beside the reels. It holds the round's credits, and ends the round.
class TournamentHUD : public Component {
public:
    struct TournamentCumulativeData {
        Count<int> cumulativeCount;
        Amount<int64_t> totalReward;
        JSON_FIELDS(cumulativeCount, totalReward)
    };
    struct TournamentData {
        Count<int> numParticipants;
        Amount<int64_t> balanceCur3;
        std::vector<TournamentPlayerData> topPlayersList;
        std::optional<TournamentCumulativeData> cumulativeProgress;
        JSON_FIELDS(numParticipants, balanceCur3, topPlayersList, cumulativeProgress)
    };

    TournamentHUD();

    void Init(std::shared_ptr<ActiveTournamentDataModel> _details, const TournamentData& _data);
    void UpdateData(const AWSResponseModels::SpinDataModel& _data);
    /// For "time" or for "coins".
    void EndTournament(const std::string& reason);
    /// On leaving: a round without a result can be resumed.
    void CheckIfFinishedTournamentFully();

    /// The round's credits; none until a reply has set them in a form that can be read.
    std::optional<uint64_t> Credits() const { return coins; }
    void AddCoins(uint64_t amount);
    /// Stops at zero.
    void MinusCoins(uint64_t amount);

    void OpenLeftPanel();
    void CloseLeftPanel();
    void OpenCloseRightPanel(bool open);

private:
    /// Seconds for which each prize is shown.
    static constexpr int SWAP_TIMING = 5;
    static constexpr int poolIndex = -1;

    void OnEnable() override;
    void OnDisable() override;

    void ShowPlayers();
    void StartCountdown();
    Routine CountdownTimer();
    /// Also ends the round when no time is left.
    std::string EndsInString();

    void ShowPrize(int index);
    int NextPrizeIndex() const;
    Routine RotatePrizesRoutine();
    Routine FadePrize(float alpha);
    Routine ProgressiveCashIncreaseRoutine();

    void OpenResultPrompt(const std::string& reason, const TournamentPlayerData& own);
    Routine PlayAgain();
    static void GoBackToLobby();

    Button tournamentBtn{this, "tournamentBtn", &TournamentHUD::OpenLeftPanel};
    Button closeButton{this, "closeButton", &TournamentHUD::CloseLeftPanel};
    Toggle infoBtn{this, "infoBtn", &TournamentHUD::OpenCloseRightPanel};
    Node leftPanel{this, "leftPanel"};
    Node rightPanel{this, "rightPanel"};
    Label m_timerText{this, "m_timerText"};
    Node m_prizeGroup{this, "m_prizeGroup"};
    Label prizeTitle{this, "prizeTitle"};
    Weak<PrizingDisplay> prizeDisplay = Field("prizeDisplay");
    Label m_activePlayerText{this, "m_activePlayerText"};
    std::vector<Weak<SlotsTournamentRanking>> topPlayers = Field("topPlayers");

    std::shared_ptr<ActiveTournamentDataModel> details;
    TournamentData data;
    std::optional<uint64_t> coins;
    TimeSpan endsIn;
    DateTime pauseTime;
    RoutineHandle currentCountdownTimer;
    RoutineHandle currentRotatePrizesRoutine;
    RoutineHandle currentProgressiveCashIncreaseRoutine;
    bool didFullyFinishTournament = false;
    /// The place that the rotation has reached, from 0. It carries on from one round to the next.
    int currentPrizeIndex = poolIndex;
    /// The place on show, which lags behind during a fade and starts afresh with each round.
    int shownPrizeIndex = poolIndex;
};

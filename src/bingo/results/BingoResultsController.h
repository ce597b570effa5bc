#pragma once

#include "backend/models/InstantWinModels.h"
#include "bingo/results/BingoRowList.h"
#include "bingo/results/BingoWinnings.h"

/// The panel over the cards. One face is a round's results; the other is the coming round and its countdown.
class BingoResultsController : public Component {
public:
    using Prize = AWSResponseModels::JackpotInstantWinDataModel;
    using BingoRewardFullfillmentResponseModel = BingoReply<std::vector<Prize>>;

    /// `localOnly` is for a player whose cards have all won while the round goes on: nothing is credited yet.
    void OpenEndResults(const BingoProgressDataModel& finalProgress, bool localOnly);
    void UpdateResultsInProgress(const BingoProgressDataModel& progress);

    /// With the round's record it counts down to the first ball; with none it opens the card selection.
    void OpenNextRound(BingoRoundPtr data, const std::optional<std::vector<BingoCardDataModel>>& prizeCards,
                       const BingoProgressDataModel* progress);
    void UpdateNextRoundProgress(const BingoProgressDataModel& progress);
    static std::string EndsInString(TimeSpan span);

    void Close();
    void UpdateVipIncentive();
    void GoToTopOfWinnersList() { bingoWinnersScroll.SetVerticalPosition(1); }
    void GoToTopOfRankingList() { bingoTournamentScroll.SetVerticalPosition(1); }

    bool resultsLocalOnly = false;

private:
    enum class Face { Results, NextRound };

    void OnApplicationFocus(bool hasFocus) override;
    void ShowFace(Face face);

    Routine LeadToNextRound(bool hasPrizesToFulfill);
    Routine ResultPrizeFulfillment(std::vector<Prize> prizes);
    /// A cash prize swapped for coins, golden tickets or VIP time shows as what the player now holds: what the wallet
    /// took of the swap.
    void ShowSwapped(int dollars, const PrizeDataModel& taken);
    Routine ResultsToNextRound(float seconds);

    static BingoTournamentPtr OpenCardSelection();
    void ShowPrizeTables(const BingoItemDataModel& round, const BingoTournamentPtr& tournament);
    void StartCountdown(int seconds);
    Routine AnimateCountdown();
    void ShowCountdownTick();

    const std::vector<Node> cardObjects = Field("cardObjects");
    Label cardsPlayingText{this, "cardsPlayingText"};
    Image bettingTierIcon{this, "bettingTierIcon"};
    Node topVipIncentive{this, "topVipIncentive"};
    Label topVipIncentiveText{this, "topVipIncentiveText"};
    Node winnerGroup{this, "winnerGroup"};
    Node rewardsGroup{this, "rewardsGroup"};
    Node tournamentGroup{this, "tournamentGroup"};
    Node countdownGroup{this, "countdownGroup"};
    Label titleText{this, "titleText"};
    const Template bingoWinnerPrefab = Field("bingoWinnerPrefab");
    const Template bingoPrizePrefab = Field("bingoPrizePrefab");
    Label bingoWinnerTitle{this, "bingoWinnerTitle"};
    ScrollView bingoWinnersScroll{this, "bingoWinnersScroll"};
    Button winnersTopButton{this, "winnersTopButton", &BingoResultsController::GoToTopOfWinnersList};
    ScrollView bingoTournamentScroll{this, "bingoTournamentScroll"};
    Button rankingTopButton{this, "rankingTopButton", &BingoResultsController::GoToTopOfRankingList};
    Label tournamentEndsIn{this, "tournamentEndsIn"};
    Weak<PrizingDisplay> rewards = Field("rewards");
    Node emptyRewardsObject{this, "emptyRewardsObject"};
    Label smallCountdownText{this, "smallCountdownText"};
    Label countdownTitle{this, "countdownTitle"};
    Label countdownText{this, "countdownText"};
    Node countdownTextParent{this, "countdownTextParent"};
    Node disclaimerText{this, "disclaimerText"};
    BingoRowList bingoWinners{Node(this, "bingoWinnerParent")};
    BingoRowList bingoRanking{Node(this, "bingoTournamentParent")};

    Face m_face = Face::Results;
    /// What the rewards show.
    BingoWinnings::Total m_total;
    RoutineHandle nextRoundRoutine;
    TimeSpan countdown;
    DateTime m_tournamentEnd;
    RoutineHandle countdownRoutine;
    /// When the countdown would end, as of losing focus; nothing while focus is held.
    std::optional<DateTime> m_endWhenPaused;
};

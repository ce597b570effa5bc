#pragma once

#include "bingo/results/BingoRowList.h"

/// The panel beside the cards: the next prize, the bingos left, and the winners, rankings and called balls.
class BingoPrizeController : public Component {
public:
    enum class Tab { Winners, Rankings, History };

    void Init(const BingoRoundPtr& round, const BingoTournamentPtr& ownTournament, const BingoTournamentPtr& biggest);
    void UpdateData(const BingoProgressDataModel& record, bool isSilent);
    void UpdateRankings();
    /// Without a tournament there are no rankings, and the winners open instead.
    void SetOpenTab(Tab tab);
    void HideWinnerRibbons();
    void MoneyballAnimation();

    // The tutorial points at these.
    Node infoObject{this, "infoObject"};
    Image prizePanelBG{this, "prizePanelBG"};

private:
    void UpdateCurrentPrize(const BingoProgressDataModel& record);
    void ShowBingosLeft();
    void UpdateRibbons();
    static void PlayBingoWinnerSound(int total, int remaining, int newWinners);
    void FinishMoneyballAnimation();

    Image roundIcon{this, "roundIcon"};
    Label numParticipantsText{this, "numParticipantsText"};
    Label prizeTitle{this, "prizeTitle"};
    Weak<PrizingDisplay> currentPrize = Field("currentPrize");
    Label remainingPrizesText{this, "remainingPrizesText"};
    Toggle bingoWinnersToggle{this, "bingoWinnersToggle"};
    Toggle bingoRankingToggle{this, "bingoRankingToggle"};
    Toggle bingoHistoryToggle{this, "bingoHistoryToggle"};
    Node bingoRankingPanel{this, "bingoRankingPanel"};
    const Template bingoWinnerPrefab = Field("bingoWinnerPrefab");
    BingoRowList bingoWinners{Node(this, "bingoWinnerParent")};
    const std::vector<Node> bingoWinnerRibbons = Field("bingoWinnerRibbons");
    const Template bingoRankingPrefab = Field("bingoRankingPrefab");
    BingoRowList bingoRankings{Node(this, "bingoRankingParent")};
    const std::vector<Node> bingoRankingRibbons = Field("bingoRankingRibbons");
    const Sprite defaultInfoBGSprite = Field("defaultInfoBGSprite");
    const Sprite moneyballInfoBGSprite = Field("moneyballInfoBGSprite");
    Node introRoundObj{this, "introRoundObj"};
    const std::vector<Image> introRoundIcons = Field("introRoundIcons");

    /// None where the round's table or the tournament's points cannot be read.
    std::optional<int> totalPrizes = 1;
    int currentWinnerCount = 0;
    BingoRoundPtr data;
    /// The round's own, or else the biggest active one.
    BingoTournamentPtr tournament;
};

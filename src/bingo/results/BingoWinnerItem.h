#pragma once

#include "bingo/data/BingoRoundModels.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "prizes/display/PrizingDisplay.h"

/// The one list row of the bingo screens: a winner, a place of a prize table, or a place on a leaderboard.
class BingoWinnerItem : public Component {
public:
    /// The moneyball may be null.
    /// `rank` from 1, the row's place in the round; 0 for a row of no place.
    void Init(const BingoProgressWinnerDataModel& winner, int rank, const BingoProgressMoneyBallDataModel* moneyball);
    void Init(const PrizeDataModel& prize, int rank);
    /// `rank` stands in for a row without a place.
    void Init(const BingoTournamentRankingItemDataModel& row, int rank);
    bool IsOwn() const { return m_isOwn; }

private:
    void OnEnable() override;
    void SetupName(const std::string& name, int rank);
    void SetupRankRibbon(int rank);
    void ShowAvatar(std::string address);
    Routine GetAvatar(std::string address);

    Image playerAvatar{this, "playerAvatar"};
    Image playerRankRibbon{this, "playerRankRibbon"};
    Label playerRankAlt{this, "playerRankAlt"};
    Label playerName{this, "playerName"};
    Weak<PrizingDisplay> playerPrize = Field("playerPrize");
    const Sprite defaultAvatar = Field("defaultAvatar");
    const std::vector<Sprite> ribbonSprites = Field("ribbonSprites");
    const std::vector<std::string> topThreeMaterials = Field("topThreeMaterials");

    bool m_isOwn = false;
    std::string m_avatarAddress;
    RoutineHandle m_download;
};

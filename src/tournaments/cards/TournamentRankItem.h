#pragma once

#include "engine/Widgets.h"
#include "tournaments/RivalAvatar.h"
#include "tournaments/TournamentModels.h"

class PrizingDisplay;
struct BingoTournamentRankingItemDataModel;

/// One row of a leaderboard, in slots and in bingo.
class TournamentRankItem : public Component {
public:
    TournamentRankItem();

    /// `rank` counts when the entry has none.
    void Init(const TournamentRankingItemDataModel& data, int rank);
    void Init(const BingoTournamentRankingItemDataModel& data, int rank);
    void Init(const std::string& name, int rank, const PrizeDataModel& prize, const std::string& photo);

private:
    Weak<RivalAvatar> playerAvatar = Field("playerAvatar");
    Label playerRank{this, "playerRank"};
    Label playerName{this, "playerName"};
    Weak<PrizingDisplay> playerPrize = Field("playerPrize");
};

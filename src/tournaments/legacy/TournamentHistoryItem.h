#pragma once

#include "engine/Widgets.h"
#include "tournaments/TournamentModels.h"

/// One past tournament of the player. The prize lobby has rows of its own, so this one is a spare.
class TournamentHistoryItem : public Component {
public:
    void Init(const PastTournamentDataModel& _data);

private:
    Image themeImage{this, "themeImage"};
    Image tournamentImage{this, "tournamentImage"};
    Label titleText{this, "titleText"};
    Label dateText{this, "dateText"};
    Label scoreText{this, "scoreText"};
    Label rankText{this, "rankText"};
    Label prizeText{this, "prizeText"};
    Image prizeCurrencyIcon{this, "prizeCurrencyIcon"};
    Label noPrizeText{this, "noPrizeText"};
};

#pragma once

#include "engine/Widgets.h"
#include "tournaments/TournamentModels.h"

/// One recent winner. The prize lobby has rows of its own, so this one is a spare.
class TournamentWinnerItem : public Component {
public:
    void Init(const TournamentWinnerDataModel& _data);

private:
    Image themeIcon{this, "themeImage"};
    Label titleText{this, "titleText"};
    Label prizeText{this, "prizeText"};
    Image prizeCurrencyIcon{this, "prizeCurrencyIcon"};
    Label dateText{this, "dateText"};
    Label nameText{this, "nameText"};
    Label locationText{this, "locationText"};
};

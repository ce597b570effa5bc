#pragma once

#include "bingo/data/BingoListModels.h"
#include "engine/Widgets.h"
#include "prizes/display/PrizingDisplay.h"

/// A list cell for a bingo prize that the player won.
class BingoHistoryItem : public Component {
public:
    void Init(const BingoHistoryItemDataModel& record);

    BingoHistoryItemDataModel data;

private:
    Image icon{this, "icon"};
    Label dateText{this, "dateText"};
    Weak<PrizingDisplay> prize = Field("prize");
};

/*
 * Declares a cell that keeps a copy of the record it was last given, beside the widgets that Init
 * fills from it.
 */
#pragma once

#include "bingo/data/BingoListModels.h"
#include "engine/Widgets.h"
#include "prizes/display/PrizingDisplay.h"

/// A list cell for a recent bingo winner.
class BingoRecentWinnerItem : public Component {
public:
    void Init(const BingoWinnerItemDataModel& record);

    BingoWinnerItemDataModel data;

private:
    Image icon{this, "icon"};
    Weak<PrizingDisplay> prize = Field("prize");
    Label dateText{this, "dateText"};
    Label nameText{this, "nameText"};
};

/*
 * Declares a history row with one `Init` for each kind of game it can show.
 */
#pragma once

#include "prizes/display/PrizingDisplay.h"

struct BingoHistoryItemDataModel;
struct BingoTournamentHistoryItemDataModel;
struct GenericHistoryDataModel;
struct PastTournamentDataModel;

/// A game that the player took part in, and what it paid.
class HistoryPrefab : public Component {
public:
    void Init(const PastTournamentDataModel& data);
    void Init(const BingoHistoryItemDataModel& data);
    void Init(const BingoTournamentHistoryItemDataModel& data);

private:
    // `code` and `won` are passed apart from `row` because the callers read them from their own
    // models, while `row` supplies the type and the creation time.
    void InitBingo(const GenericHistoryDataModel& row, const std::string& code,
                   const std::optional<PrizeDataModel>& won);
    void Show(const GenericHistoryDataModel& row, const Sprite& icon, const std::vector<PrizeDataModel>& won);

    Image winnerTypeIcon{this, "winnerTypeIcon"};
    Label dateText{this, "dateText"};
    Label rankText{this, "rankText"};
    Weak<PrizingDisplay> prize = Field("prize");
};

/*
 * Declares a winner row with one `Init` for each kind of win, all sharing one layout.
 */
#pragma once

#include "prizes/display/PrizingDisplay.h"

struct BingoWinnerItemDataModel;
struct GenericWinnerDataModel;
struct SweepstakesWinnerDataModel;
struct TournamentWinnerDataModel;

/// Who won what, where and when.
class RecentWinnerPrefab : public Component {
public:
    void Init(const SweepstakesWinnerDataModel& data);
    void Init(const TournamentWinnerDataModel& data);
    /// Of a round or of a bingo tournament.
    void Init(const BingoWinnerItemDataModel& data);

private:
    // `name` is passed apart from `row`, as the callers take it from their own models. `won` may
    // be empty, which is how an unreadable sweepstakes prize arrives.
    void Show(const GenericWinnerDataModel& row, std::string_view name, const Sprite& icon,
              const std::vector<PrizeDataModel>& won);
    void GetAvatar(const std::string& url);

    Image winnerTypeIcon{this, "winnerTypeIcon"};
    Image avatarImage{this, "avatarImage"};
    Image avatarRing{this, "avatarRing"};
    Label dateText{this, "dateText"};
    Label nameText{this, "nameText"};
    Weak<PrizingDisplay> prize = Field("prize");
};

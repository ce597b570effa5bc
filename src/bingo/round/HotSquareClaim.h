#pragma once

#include "bingo/data/BingoRoundModels.h"
#include "services/events/EventRecords.h"

/// The claim of one daubed hot square. It needs no screen, so it pays even when the round has been left.
class HotSquareClaim {
public:
    /// What it wins is added to `prizesTrack`.
    HotSquareClaim(const BingoItemDataModel& round, BingoDetailsHotSquareDataModel square,
                   std::shared_ptr<PrizeDataModel> prizesTrack);

    void Post() const;

private:
    /// A reply is of the first kind that it matches, and grants nothing else.
    void Grant(const BingoHotSquareDataModel& won);
    // Cash and VIP time are only announced: the results hand them over.
    void SayPending(const std::string& currency);
    void HoldCash(float dollars);
    void HoldVip(const Cur10DataModel& vip);
    void GrantEntries(const AWSResponseModels::EntriesSubmittedDataModel& entries);
    void GrantCoins();
    void GrantDiamonds();
    void GrantPoints(const std::vector<BingoProgressTournamentDataModel>& totals);
    void GrantFurniture();
    void GrantCollectible();
    void GrantExperience(const BingoHotSquareDataModel& won);
    void TrackItem(const CollectibleDataModel::CollectibleItemDataModel& item);

    BingoDetailsHotSquareDataModel m_square;
    std::shared_ptr<PrizeDataModel> m_track;
    HotSquareRecord m_record;
};

#pragma once

#include "core/Amount.h"
#include "player/VIPType.h"

#include <span>

/// One special item of a prize. `type` says which of the other fields count.
struct Cur10DataModel {
    /// "VIP", "BOOSTER", "BRIEFCASE", "FREE_SPIN", "BINGO_S_CARD", "BINGO_P_CARD", "FURNITURE" or "COLLECTIBLE".
    std::string type;
    /// 0 experience, 1 drop, 2 diamonds, 3 auto-daub.
    Count<int> booster;
    Count<int> hours;
    std::string metal;
    /// Wins over `hours` when positive.
    Count<int> days;
    /// The collection and its item, or the furniture style and its kind.
    Count<int> cType;
    Count<int> cIndex;
    Count<int> spins;
    /// The machine and the bet category of free spins.
    Count<int> theme;
    Count<int> tier;
    JSON_FIELDS(type, booster, hours, metal, days, cType, cIndex, spins, theme, tier)

    /// Whether every figure of it can be read: one that cannot is no item to give or show.
    bool Readable() const;

    /// `BASE` for a text that names no metal.
    VIPType GetMetalType() const;
    int GetMetalInt() const { return static_cast<int>(GetMetalType()); }

    /// Whether the duration is a whole number of days.
    bool IsDayOrHours() const;
    /// The pass's length in its unit, or none where the reply spoilt its days or hours.
    std::optional<int> GetDayOrHours() const;
    std::string GetDayOrHoursLabelString() const;
    /// "3 Days", "1 Hour".
    std::string GetDaysOrHoursDisplayString() const;
};

struct CollectibleDataModel {
    struct CollectibleItemDataModel {
        Count<int> type;
        Count<int> index;
        JSON_FIELDS(type, index)
    };

    std::string type;
    std::optional<CollectibleItemDataModel> item;
    JSON_FIELDS(type, item)
};

/// What a player wins or may win, in every feature.
struct PrizeDataModel {
    /// In a prize table: how many places get this row.
    Count<int> numWinners;
    /// Dollars.
    Amount<float> cur1;
    /// Sweepstakes entries.
    Amount<int> cur2;
    /// Coins.
    Amount<int64_t> cur3;
    /// Diamonds.
    Amount<int> cur4;
    /// Tournament points.
    Amount<int> cur5;
    /// Special items; read them through `Items`.
    std::optional<std::vector<Cur10DataModel>> cur10;
    std::optional<CollectibleDataModel> collectible;
    Count<int64_t> xp;
    /// In a prize table, for a row without `numWinners`: the share of ranked players that gets it.
    Count<int> percent;
    JSON_FIELDS(numWinners, cur1, cur2, cur3, cur4, cur5, cur10, collectible, xp, percent)

    /// Adds the amounts and the special items; the other's collectible becomes a special item.
    PrizeDataModel& AddToPrize(const PrizeDataModel& other);
    PrizeDataModel& AddCur10(Cur10DataModel item);
    PrizeDataModel& AddAttachedCollectibleToCur10();
    /// The copy has its own special items, so adding to a total never changes the prize that it began from.
    PrizeDataModel& MakeCopy(const PrizeDataModel& other) { return *this = other; }

    /// A `collectible` alone does not count.
    bool HasPrize() const;
    /// Whether every figure of it, its items' too, can be read: a prize that cannot be read whole is not offered.
    bool Readable() const;
    std::span<const Cur10DataModel> Items() const;
};

namespace PrizeExtensions {

/// The sum of the list.
PrizeDataModel AsOne(const std::vector<PrizeDataModel>& prizes);
/// Whether every prize of the list can be read whole: a table with one spoilt row is spoilt whole.
bool Readable(const std::vector<PrizeDataModel>& prizes);

/// The largest of one amount over the list: spoilt where one prize spoils it, since that one could be the largest.
template <class Figure, class Kind>
ReplyFigure<Figure, Kind> Largest(const std::vector<PrizeDataModel>& prizes,
                                  ReplyFigure<Figure, Kind> PrizeDataModel::* field) {
    std::vector<ReplyFigure<Figure, Kind>> figures;
    figures.reserve(prizes.size());
    for (const PrizeDataModel& prize : prizes)
        figures.push_back(prize.*field);
    return LargestOf(figures);
}

} // namespace PrizeExtensions

/*
 * Adds up prizes, checks that their figures can be read and words the length of a pass. The adders
 * create the list of special items on demand through `EnsureItems`, while readers go through
 * `Items`, which gives an empty view when there is no list. The adders return the prize itself, so
 * calls can be chained.
 */
#include "prizes/PrizeDataModel.h"

#include "core/Format.h"

namespace {

constexpr int hoursPerDay = 24;

void AppendCollectible(std::vector<Cur10DataModel>& items, const std::optional<CollectibleDataModel>& collectible) {
    // A collectible without its item has no type or index to copy, so it adds nothing.
    if (!collectible || !collectible->item) return;
    items.push_back({.type = collectible->type, .cType = collectible->item->type, .cIndex = collectible->item->index});
}

std::vector<Cur10DataModel>& EnsureItems(PrizeDataModel& prize) {
    return prize.cur10 ? *prize.cur10 : prize.cur10.emplace();
}

} // namespace

VIPType Cur10DataModel::GetMetalType() const {
    return ParseEnum<VIPType>(metal).value_or(VIPType::BASE);
}

// 48 hours count as days and 36 do not. With neither days nor hours set the remainder is 0, so an
// empty duration also counts as days.
bool Cur10DataModel::IsDayOrHours() const {
    return days.Number().value_or(0) > 0 || hours.Number().value_or(0) % hoursPerDay == 0;
}

// 2 days and 5 hours give 2, as the days win; 48 hours alone give 2 and 36 hours give 36, whose
// unit is then hours. One spoilt figure is enough for none, even if the other could be read.
std::optional<int> Cur10DataModel::GetDayOrHours() const {
    if (days.Spoilt() || hours.Spoilt()) return std::nullopt;
    if (const int whole = days.Number().value_or(0); whole > 0) return whole;
    const int part = hours.Number().value_or(0);
    return IsDayOrHours() ? part / hoursPerDay : part;
}

std::string Cur10DataModel::GetDayOrHoursLabelString() const {
    const std::string unit = IsDayOrHours() ? "Day" : "Hour";
    // An empty length is not equal to 1, so it takes the plural, as 0 does.
    return GetDayOrHours() == std::optional(1) ? unit : unit + "s";
}

std::string Cur10DataModel::GetDaysOrHoursDisplayString() const {
    // A pass whose time cannot be read shows none of it.
    const std::optional<int> length = GetDayOrHours();
    if (!length) return {};
    return Format("{0} {1}", *length, GetDayOrHoursLabelString());
}

bool Cur10DataModel::Readable() const {
    // A new figure has to join this list, or a spoilt value of it goes unnoticed. The texts `type`
    // and `metal` are not tested.
    for (const Count<int>* figure : {&booster, &hours, &days, &cType, &cIndex, &spins, &theme, &tier})
        if (figure->Spoilt()) return false;
    return true;
}

// `numWinners` and `percent` belong to a row of a prize table and are not summed. This prize's own
// `collectible` also stays as it is.
PrizeDataModel& PrizeDataModel::AddToPrize(const PrizeDataModel& other) {
    cur1 = Together(cur1, other.cur1);
    cur2 = Together(cur2, other.cur2);
    cur3 = Together(cur3, other.cur3);
    cur4 = Together(cur4, other.cur4);
    cur5 = Together(cur5, other.cur5);
    xp = Together(xp, other.xp);

    // Copied first: `other` may be this bundle.
    std::vector<Cur10DataModel> added(other.Items().begin(), other.Items().end());
    AppendCollectible(added, other.collectible);
    std::ranges::move(added, std::back_inserter(EnsureItems(*this)));
    return *this;
}

PrizeDataModel& PrizeDataModel::AddCur10(Cur10DataModel item) {
    EnsureItems(*this).push_back(std::move(item));
    return *this;
}

// `collectible` stays set, so a second call adds the item again, and so does a later `AddToPrize`
// of this prize to another.
PrizeDataModel& PrizeDataModel::AddAttachedCollectibleToCur10() {
    AppendCollectible(EnsureItems(*this), collectible);
    return *this;
}

bool PrizeDataModel::HasPrize() const {
    // A spoilt amount is no prize to show.
    const auto positive = [](const auto& amount) { return amount.Number().value_or(0) > 0; };
    return positive(cur1) || positive(cur2) || positive(cur3) || positive(cur4) || positive(cur5) || positive(xp) ||
           !Items().empty();
}

bool PrizeDataModel::Readable() const {
    const bool figures = !numWinners.Spoilt() && !cur1.Spoilt() && !cur2.Spoilt() && !cur3.Spoilt() && !cur4.Spoilt() &&
                         !cur5.Spoilt() && !xp.Spoilt() && !percent.Spoilt();
    // A collectible without its item passes, in keeping with `AppendCollectible`, which adds
    // nothing for it.
    const bool keepsake =
        !collectible || !collectible->item || (!collectible->item->type.Spoilt() && !collectible->item->index.Spoilt());
    return figures && keepsake && std::ranges::all_of(Items(), &Cur10DataModel::Readable);
}

// The view points into `cur10`, so adding an item can invalidate it. Take it anew after a change.
std::span<const Cur10DataModel> PrizeDataModel::Items() const {
    if (!cur10) return {};
    return *cur10;
}

PrizeDataModel PrizeExtensions::AsOne(const std::vector<PrizeDataModel>& prizes) {
    PrizeDataModel total;
    for (const PrizeDataModel& prize : prizes)
        total.AddToPrize(prize);
    return total;
}

// An empty list counts as readable.
bool PrizeExtensions::Readable(const std::vector<PrizeDataModel>& prizes) {
    return std::ranges::all_of(prizes, [](const PrizeDataModel& prize) { return prize.Readable(); });
}

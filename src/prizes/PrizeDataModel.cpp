#include "prizes/PrizeDataModel.h"

#include "core/Format.h"

namespace {

constexpr int hoursPerDay = 24;

void AppendCollectible(std::vector<Cur10DataModel>& items, const std::optional<CollectibleDataModel>& collectible) {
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

bool Cur10DataModel::IsDayOrHours() const {
    return days > 0 || hours % hoursPerDay == 0;
}

int Cur10DataModel::GetDayOrHours() const {
    if (days > 0) return days;
    return IsDayOrHours() ? hours / hoursPerDay : hours;
}

std::string Cur10DataModel::GetDayOrHoursLabelString() const {
    const std::string unit = IsDayOrHours() ? "Day" : "Hour";
    return GetDayOrHours() == 1 ? unit : unit + "s";
}

std::string Cur10DataModel::GetDaysOrHoursDisplayString() const {
    return Format("{0} {1}", GetDayOrHours(), GetDayOrHoursLabelString());
}

PrizeDataModel& PrizeDataModel::AddToPrize(const PrizeDataModel& other) {
    cur1 = Together(cur1, other.cur1);
    cur2 = Together(cur2, other.cur2);
    cur3 = Together(cur3, other.cur3);
    cur4 = Together(cur4, other.cur4);
    cur5 = Together(cur5, other.cur5);
    xp += other.xp;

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

PrizeDataModel& PrizeDataModel::AddAttachedCollectibleToCur10() {
    AppendCollectible(EnsureItems(*this), collectible);
    return *this;
}

bool PrizeDataModel::HasPrize() const {
    // A spoilt amount is no prize to show.
    const auto positive = [](const auto& amount) { return amount.Number().value_or(0) > 0; };
    return positive(cur1) || positive(cur2) || positive(cur3) || positive(cur4) || positive(cur5) || xp > 0 ||
           !Items().empty();
}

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

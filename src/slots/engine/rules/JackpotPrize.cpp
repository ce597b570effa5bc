/*
 * Works out what a jackpot line would pay and words it for display. From settles the type and
 * value once, and the texts are then built from them. They all take the number from Shown, so an
 * unreadable amount and one below 1 are treated alike.
 */
#include "slots/engine/rules/JackpotPrize.h"

#include "backend/models/InstantWinModels.h"
#include "core/Format.h"

JackpotPrize JackpotPrize::From(const AWSResponseModels::JackpotInstantWinDataModel& data) {
    // The order decides when a reply holds several prizes: a named type wins, then cash, then VIP,
    // then golden tickets.
    if (!data.jackpotShowType.empty()) return {data.jackpotShowType, data.jackpotShowValue};
    // Cash that cannot be read is still the line's prize, which then names no amount.
    if ((data.cur1.Spoilt() || data.cur1.Number() >= 1) && !data.prizeId.empty()) return {std::string(cash), data.cur1};
    if (data.cur10) {
        const auto count = [&data](std::string_view type) {
            return static_cast<int>(std::ranges::count(*data.cur10, type, &Cur10DataModel::type));
        };
        if (count(vip) > 0) {
            const std::optional<int> length = data.cur10->front().GetDayOrHours();
            return {std::string(vip), length ? Amount<int>(*length) : Amount<int>::Unreadable()};
        }
        // Tickets carry no amount of their own: each entry is one, so three entries make a value
        // of 3.
        if (count(goldenTickets) > 0) return {std::string(goldenTickets), count(goldenTickets)};
    }
    // An empty type matches none of the known ones, so LineMessage stays empty.
    return {"", data.jackpotShowValue};
}

std::optional<int> JackpotPrize::Shown() const {
    const std::optional<int> number = value.Number();
    return number && *number > 0 ? number : std::nullopt;
}

std::string JackpotPrize::CashText() const {
    const std::optional<int> shown = Shown();
    return Format("${0}", shown ? ToText(*shown) : "");
}

// Does not look at the type, so the caller must know that the prize is counted in days.
std::string JackpotPrize::DaysText() const {
    const std::optional<int> shown = Shown();
    return shown ? Format("{0} {1}", *shown, *shown > 1 ? "Days" : "Day") : "";
}

std::string JackpotPrize::LineMessage() const {
    // As the reveal, which a prize that cannot be read never opens.
    const std::optional<int> shown = Shown();
    if (!shown) return "";
    const bool several = *shown > 1;
    if (type == cash) return Format("Pays ${0}", Grouped(*shown));
    if (type == vip) return Format("Pays VIP {0} {1}", Grouped(*shown), several ? "Days" : "Day");
    if (type == goldenTickets)
        return Format("Pays {0} {1}", Grouped(*shown), several ? "Golden Tickets" : "Golden Ticket");
    return "";
}

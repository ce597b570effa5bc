/*
 * Turns a list of prizes into the items a display draws, in four forms. Each form returns no items
 * unless the whole list is readable, which is what lets the helpers take zero for an absent
 * figure. TopPrize, Reward and List merge the rows with AsOne and append cash first and plain
 * amounts last, with tickets, passes and other items between. Pool adds up the rows itself. Ticket
 * and VIP totals go back to the separate rows, because each row counts by its own number of
 * winners.
 */
#include "prizes/display/PrizeForms.h"

#include "core/Format.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/Furniture.h"
#include "player/collections/CollectiblesManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Tools.h"

namespace PrizeForms {
namespace {

using enum PrizingDisplayData::Alignment;

constexpr auto goldenTicket = "BINGO_P_CARD";
// Also the order in which AddVipTotals lists the passes.
constexpr VIPType metalsFromBest[] = {VIPType::GOLD, VIPType::SILVER, VIPType::BRONZE, VIPType::BASE};
// The position of a name is the booster's kind and its icon index, so autoDaub below must stay the
// position of AUTODAUB.
constexpr const char* boosterNames[] = {"EXP", "DROP", "DIAMOND", "AUTODAUB"};
constexpr int autoDaub = 3;
constexpr int hoursPerDay = 24;

// An index of -1 asks for no variant; GetCurrencySprite then takes the first icon of a code that
// has several.
Sprite Icon(const std::string& code, int index = -1) {
    return SpriteStorage::Instance()->GetCurrencySprite(code, index);
}

bool IsVipOf(const Cur10DataModel& item, std::string_view metal) {
    return item.type == "VIP" && item.metal == metal;
}

/// Each entry point shows nothing of a list that cannot be read whole, so that a figure read here is never spoilt.
int Of(const Count<int>& figure) {
    return figure.Number().value_or(0);
}

// A row without a winner count still counts once: 0 gives 1, and 3 gives 3.
int Weight(const PrizeDataModel& row) {
    return std::max(1, Of(row.numWinners));
}

/// Free spins and the like: the first item of that type, or null.
const Cur10DataModel* Find(const PrizeDataModel& prize, std::string_view type) {
    const auto found = std::ranges::find(prize.Items(), type, &Cur10DataModel::type);
    return found == prize.Items().end() ? nullptr : &*found;
}

/// Cash that cannot be read shows nothing.
void AddCash(Items& items, std::optional<float> dollars, std::string_view cashFormat) {
    // An empty optional compares as less than any number, so this one test covers both absent and
    // zero cash, and the value is read only when there is one.
    if (dollars > 0.f) items.push_back({.id = "cur1", .sprite = Icon("cur1"), .text = Format(cashFormat, *dollars)});
}

// The 0 is the text size, which the display fills in later. A count left at 0 means the item is
// not marked as single.
void AddSpecial(Items& items, std::string id, Sprite icon, std::string text, int64_t count = 0) {
    items.push_back({std::move(id), std::move(icon), std::move(text), 0, true, Bottom, count});
}

void AddTickets(Items& items, std::string text, int count) {
    AddSpecial(items, goldenTicket, Icon("cur10_BINGO_P_CARD"), std::move(text), count);
}

/// `held` says which metals are listed.
void AddVipTotals(Items& items, const PrizeDataModel& held, const Prizes& prizes) {
    for (const VIPType metal : metalsFromBest) {
        const std::string name = EnumName(metal);
        // A metal gets one item however many passes of it are held; their lengths are summed in
        // its text.
        if (std::ranges::none_of(held.Items(), [&](const auto& item) { return IsVipOf(item, name); })) continue;
        AddSpecial(items, "cur10_VIP_" + name, Icon("cur10_VIP", static_cast<int>(metal)),
                   SumVIPDisplayString(prizes, name));
    }
}

void AddKeepsake(Items& items, const Cur10DataModel& item, int position) {
    Sprite icon;
    if (item.type == "FURNITURE")
        icon = DesignHomeManager::Instance()->GetFurnitureIcon(static_cast<FurnitureType>(Of(item.cType)),
                                                               static_cast<FurnitureClass>(Of(item.cIndex)));
    else if (item.type == "COLLECTIBLE")
        icon = CollectiblesManager::Instance()->GetCollectionIcons(static_cast<CollectiblesType>(Of(item.cType)),
                                                                   Of(item.cIndex));
    else
        return;
    // The position keeps ids apart: furniture at positions 0 and 2 becomes FURNITURE0 and
    // FURNITURE2.
    items.push_back({.id = item.type + ToText(position), .sprite = icon, .textAlignment = BottomRight});
}

void AddBooster(Items& items, const PrizeDataModel& total, int kind) {
    // Stays empty until a booster of this kind turns up, so that a kind not held adds no item
    // instead of one of zero length.
    std::optional<Cur10DataModel> sum;
    for (const Cur10DataModel& item : total.Items()) {
        if (item.type != "BOOSTER" || Of(item.booster) != kind) continue;
        if (!sum) sum.emplace();
        const int hours = Of(item.hours);
        // For auto-daub with hours given, the days are worked out from the hours in whole days and
        // the item's own days are ignored: 50 hours go in as 2 days, and 20 hours as 0. The hours
        // are added in full either way.
        sum->days = Together(sum->days, kind == autoDaub && hours > 0 ? Count<int>(hours / hoursPerDay) : item.days);
        sum->hours = Together(sum->hours, item.hours);
    }
    if (sum)
        AddSpecial(items, Format("cur10_BOOSTER_{0}", boosterNames[kind]), Icon("cur10_BOOSTER", kind),
                   sum->GetDaysOrHoursDisplayString());
}

// Options that differ between the forms: shortPoints affects cur5 only, and fitLargeAmounts
// affects cur3 and XP.
struct AmountStyle {
    bool shortPoints = false;
    bool fitLargeAmounts = false;
};

void AddAmounts(Items& items, const PrizeDataModel& total, AmountStyle style) {
    // An amount that cannot be read shows nothing.
    const auto add = [&items](const char* code, std::optional<int64_t> amount, bool fit = false,
                              bool singleDigit = false) {
        if (amount > 0)
            items.push_back({code, Icon(code), Tools::ConvertChips(*amount, singleDigit), 0, fit, Center, *amount});
    };
    if (RemoteSettings::ShouldDisplaySweepstakes()) add("cur2", total.cur2.Number());
    add("cur3", total.cur3.Number(), style.fitLargeAmounts);
    add("cur4", total.cur4.Number());
    add("cur5", total.cur5.Number(), false, style.shortPoints);
    add("XP", total.xp.Number(), style.fitLargeAmounts);
}

} // namespace

Items TopPrize(const Prizes& prizes, std::string_view cashFormat) {
    if (!PrizeExtensions::Readable(prizes)) return {};
    const PrizeDataModel total = PrizeExtensions::AsOne(prizes);
    Items items;
    AddCash(items, total.cur1.Number(), cashFormat);
    // The position advances for each item, also for those AddKeepsake ignores, so the number in an
    // id is the item's place in the merged list.
    for (int position = 0; const Cur10DataModel& item : total.Items()) {
        if (item.type == goldenTicket) AddTickets(items, "", 1);
        // The id here is VIP_ and the metal, while AddVipTotals writes cur10_VIP_ and the metal.
        // PrizingDisplayItem passes the id on as the node's kind, so the two differ there as well.
        if (item.type == "VIP")
            AddSpecial(items, Format("{0}_{1}", item.type, item.metal), Icon("cur10_VIP", item.GetMetalInt()),
                       item.GetDaysOrHoursDisplayString());
        AddKeepsake(items, item, position++);
    }
    AddAmounts(items, total, {.shortPoints = true});
    return items;
}

Items Reward(const Prizes& prizes, std::string_view cashFormat) {
    if (!PrizeExtensions::Readable(prizes)) return {};
    const PrizeDataModel total = PrizeExtensions::AsOne(prizes);
    Items items;
    AddCash(items, total.cur1.Number(), cashFormat);
    // A single ticket shows its icon without words; three show x3. The count is passed on either
    // way, so the item can still be marked as single.
    if (const int tickets = SumBingoCards(prizes, goldenTicket); tickets > 0)
        AddTickets(items, tickets > 1 ? Format("x{0}", tickets) : "", tickets);
    AddVipTotals(items, total, prizes);
    for (int position = 0; const Cur10DataModel& item : total.Items())
        AddKeepsake(items, item, position++);
    AddAmounts(items, total, {.fitLargeAmounts = true});
    return items;
}

Items List(const Prizes& prizes, std::string_view cashFormat) {
    if (!PrizeExtensions::Readable(prizes)) return {};
    const PrizeDataModel total = PrizeExtensions::AsOne(prizes);
    Items items;
    AddCash(items, total.cur1.Number(), cashFormat);
    if (const int tickets = SumBingoCards(prizes, goldenTicket); tickets > 0)
        AddTickets(items, Grouped(tickets), tickets);
    AddVipTotals(items, total, prizes);
    for (int kind = 0; kind < std::ssize(boosterNames); ++kind)
        AddBooster(items, total, kind);
    // Find returns the first match, so the figure is that of the first free spin item alone.
    if (const Cur10DataModel* free = Find(total, "FREE_SPIN")) {
        const int spins = Of(free->spins);
        AddSpecial(items, "cur10_FREE_SPIN", Icon("cur10_FREE_SPIN"),
                   Format("{0} {1}", spins, spins == 1 ? "Spin" : "Spins"), spins);
    }
    AddAmounts(items, total, {});
    // Replaces the alignment and fitting chosen by the helpers, so it has to run after the last
    // item is added.
    for (PrizingDisplayData& item : items) {
        item.textBestFit = true;
        item.textAlignment = Center;
    }
    return items;
}

Items Pool(const Prizes& prizes, std::string_view cashFormat, std::string_view currency) {
    const auto wants = [currency](std::string_view kind) { return currency == "all" || currency == kind; };
    // A pool of which one row cannot be read shows nothing: its sum would be short of that row.
    if (!PrizeExtensions::Readable(prizes)) return {};
    Amount<float> dollars(0.f);
    PrizeDataModel awarded;
    for (const PrizeDataModel& row : prizes) {
        // Unlike Weight, this takes the winner count as it is, so a row without winners adds no
        // cash. Prizes of $5 for 10 winners and $2 for 20 make 50 + 40 = $90.
        dollars = Together(dollars, Multiplied(row.cur1, Of(row.numWinners)));
        // Gathers the rows that have winners, to decide below whether tickets are listed and which
        // metals are.
        if (Of(row.numWinners) > 0) awarded.AddToPrize(row);
    }
    Items items;
    if (wants("cur1")) AddCash(items, dollars.Number(), cashFormat);
    if (wants("bingo") && Find(awarded, goldenTicket)) {
        const int tickets = SumBingoCards(prizes, goldenTicket);
        AddTickets(items, Format("x{0}", tickets), tickets);
    }
    if (wants("vip")) AddVipTotals(items, awarded, prizes);
    return items;
}

// A row with 2 tickets and 3 winners plus a row with 1 ticket and no winner count make 2 * 3 + 1 *
// 1 = 7. Unlike the forms, this does not check that the list is readable; an unreadable winner
// count weighs 1.
int SumBingoCards(const Prizes& prizes, std::string_view type) {
    int cards = 0;
    for (const PrizeDataModel& row : prizes)
        cards += static_cast<int>(std::ranges::count(row.Items(), type, &Cur10DataModel::type)) * Weight(row);
    return cards;
}

std::string SumVIPDisplayString(const Prizes& prizes, std::string_view metal) {
    Cur10DataModel sum;
    for (const PrizeDataModel& row : prizes)
        for (const Cur10DataModel& item : row.Items()) {
            if (!IsVipOf(item, metal)) continue;
            // Days and hours are weighted and summed apart and put into words only once at the
            // end: a pass of 1 day for 5 winners adds 5 days.
            sum.days = Together(sum.days, Multiplied(item.days, Weight(row)));
            sum.hours = Together(sum.hours, Multiplied(item.hours, Weight(row)));
        }
    return sum.GetDaysOrHoursDisplayString();
}

} // namespace PrizeForms

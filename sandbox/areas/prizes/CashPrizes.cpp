/*
 * Keeps a record of cash won and exchanges it for coins, golden tickets or VIP time. The grant
 * hook enters a prize with its exchange offers fixed at that moment and passes its id back in the
 * grant's result. A later request names that id, and ConvertInto closes the record and grants the
 * chosen offer.
 */
#include "sandbox/areas/prizes/CashPrizes.h"

#include "sandbox/Area.h"

namespace sandbox {
namespace {

constexpr int64_t coinsPerDollar = 200'000;
constexpr int ticketsPerDollar = 2;
constexpr int longestVipDays = 90;

// 25 dollars offer 5,000,000 coins, 25 days of silver VIP and 50 tickets, if the ticket cap
// allows. 120 dollars offer gold VIP, held to 90 days.
CashConversions ConversionsOf(int dollars) {
    const Metal metal = dollars >= 50 ? Metal::GOLD : dollars >= 20 ? Metal::SILVER : Metal::BRONZE;
    return {.cur3 = dollars * coinsPerDollar,
            .vip = Item::Vip(metal, std::min(dollars, longestVipDays)),
            .cur7 = std::min(dollars * ticketsPerDollar, Player::ticketCap)};
}

// The reference points into the player's vector and is valid until another prize is added.
CashPrize& Enter(Player& player, int dollars, std::string source) {
    return player.State<CashPrizes>().prizes.emplace_back(CashPrize{.prizeId = player.world->NewId(),
                                                                    .source = std::move(source),
                                                                    .cur1 = dollars,
                                                                    .created = player.world->NowMilliseconds(),
                                                                    .conversionInfo = ConversionsOf(dollars)});
}

void OnGrant(Player& player, const Prize& prize, Granted& granted) {
    if (prize.cur1 <= 0) return;
    // Rounds up to whole dollars, so a win of 0.50 is entered as 1. The source must already be set
    // in granted when this hook runs.
    const CashPrize& entry = Enter(player, static_cast<int>(std::ceil(prize.cur1)), granted.source);
    granted.prizeId = entry.prizeId;
    granted.conversionInfo = ToJson(entry.conversionInfo);
}

/// `currency` is "vip", "cur7" or "cur3".
Json ConvertInto(const std::string& currency, Player& player, const std::string& prizeId) {
    CashPrize* entry = player.State<CashPrizes>().Find(prizeId);
    if (!entry) throw Refusal("PRIZE_NOT_FOUND");
    if (!entry->IsOpen()) throw Refusal("PRIZE_ALREADY_CLAIMED");
    // The record is closed before anything is granted, so IsOpen turns down a further conversion.
    entry->recordStatus = "CASH_CONVERTED";
    entry->claimedDate = player.world->NowMilliseconds();

    // A copy, because the grants below run hooks that may add to the prizes and so move the entry.
    const CashConversions offers = entry->conversionInfo;
    Json converted = {{"cur1", entry->cur1}, {"cur3", 0}, {"cur7", 0}};
    if (currency == "vip") {
        const Prize pass{.cur10 = {offers.vip}};
        converted["vip"] = ValuesAfter(player, pass, Grant(player, pass));
    } else if (currency == "cur7") {
        Grant(player, {.cur10 = Item::Tickets(offers.cur7)});
        converted["cur7"] = offers.cur7;
    } else {
        Grant(player, {.cur3 = offers.cur3});
        converted["cur3"] = offers.cur3;
    }
    return {{"playerData", {{"cur3", player.coins}}}, {"convertedData", converted}};
}

Json Convert(Request& request) {
    const auto asks = [&](const char* currency) { return FromJson<bool>(Member(request.body, currency)); };
    // VIP wins over tickets when both are asked for, and coins are the choice when neither is.
    const std::string currency = asks("vip") ? "vip" : asks("cur7") ? "cur7" : "cur3";
    const std::string prizeId = request.Value("prize");
    Player& player = request.Caller();
    // The currency is part of the key, so asking for a different one is not taken for a repeat and
    // meets the check for a claimed prize.
    return Once(player, "cashwins/" + prizeId + "/" + currency, [&] { return ConvertInto(currency, player, prizeId); });
}

// Enters 10 dollars unless the order says otherwise, then lets the order overwrite fields of the
// new record.
void StageCashPrize(World& world, const Json& order) {
    ReadJson(order, Enter(world.CurrentPlayer(), order.value("cur1", 10), "Slots jackpot"));
}

} // namespace

SANDBOX_AREA(CashPrizes) {
    area.OnGrant(OnGrant);
    area.Post("cashwins/convert/{player}/{prize}", Convert);
    area.OnStage("cashPrize", StageCashPrize);
}

} // namespace sandbox

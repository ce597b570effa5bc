/*
 * Sells store products against receipts and golden tickets against diamonds. ValidateReceipt finds
 * the product, checks the receipt against it and has Deliver grant the goods once per transaction;
 * the reply is kept in the player's `Purchases`, so a repeated receipt is answered from there. On
 * login SettlePurchases empties the kept replies but leaves their keys, so the transactions still
 * count as delivered. The ticket swap uses no receipt and leaves no entry there.
 */
#include "sandbox/Area.h"
#include "store/catalogue/LocalProducts.h"

namespace sandbox {
namespace {

struct Purchases {
    static constexpr auto storedAs = "purchases";

    std::string shopTier = "default";
    /// The reply to each transaction.
    std::map<std::string, Json> replies;
    JSON_FIELDS(shopTier, replies)
};

// Ties a product's subcategory to the booster it grants and to the name the app knows that booster
// by.
struct BoosterName {
    std::string_view subcategory;
    Booster booster;
    const char* boostType;
};

constexpr BoosterName boosterNames[] = {{"xp", Booster::Experience, "exp"},
                                        {"drop", Booster::Drop, "drop"},
                                        {"diamond", Booster::Diamond, "diamond"},
                                        {"bingo", Booster::AutoDaub, "BINGO_AUTO_DAUB"}};

IAPDataModel StoreProductOf(const std::string& recordId) {
    // A product without content counts as not found, since Deliver could not tell what to grant.
    // The result is a copy and does not depend on the catalogue's lifetime.
    for (const IAPDataModel& product : LocalProducts::All())
        if (product.id == recordId && product.content) return product;
    throw Refusal("PRODUCT_NOT_FOUND");
}

Json Deliver(Player& player, const IAPDataModel& product) {
    if (!product.content) throw Refusal("PRODUCT_NOT_FOUND");
    const IAPContentDataDataModel& data = product.content->data;
    // The built-in catalogue's figures, which are always readable.
    const int days = data.days.Number().value(), hours = data.hours.Number().value();
    Prize prize;
    // One of three cases sets the base prize: VIP days, tickets, or coins. `chips` is the number
    // of tickets in the second case and the amount of coins in the third. A booster product that
    // is neither of the first two takes the coin case and gets its booster added below.
    if (product.category == "vip") {
        const std::optional<Metal> metal = ParseEnum<Metal>(Text::ToUpper(product.subcategory));
        if (!metal) throw Refusal("PRODUCT_NOT_FOUND");
        prize.cur10 = {Item::Vip(*metal, days)};
    } else if (product.IsOfType("tier4")) {
        prize.cur10 = Item::Tickets(static_cast<size_t>(data.chips.Number().value()));
    } else {
        prize.cur3 = data.chips.Number().value();
    }

    // Taken before the booster is added to the prize, so the "fulfillmentData" describes a booster
    // by its "boostType", "boostDays" and "boostHours" and not as an item in `cur10`.
    Json goods = ToJson(prize);
    for (const BoosterName& name : boosterNames) {
        if (name.subcategory != product.subcategory) continue;
        // The duration is in hours, and hours win over days: 2 days and 0 hours give 48, while 2
        // days and 3 hours give 3. The assignment replaces items set earlier in `cur10`.
        prize.cur10 = {Item::Boost(name.booster, hours > 0 ? hours : days * 24)};
        goods.update({{"boostType", name.boostType}, {"boostDays", days}, {"boostHours", hours}});
    }
    // The grant has to come first, because the values after the purchase are worked out from its
    // result.
    const Granted granted = Grant(player, prize, "Shop");
    return {{"valuesAfterPurchase", ValuesAfter(player, prize, granted)}, {"fulfillmentData", goods}};
}

Json ValidateReceipt(Request& request) {
    Player& player = request.Caller();
    const IAPDataModel product = StoreProductOf(request.Value("record"));
    const auto transaction = FromJson<std::string>(Member(request.body, "TransactionID"));
    // The payload must name the product that the address asks for, so a receipt for one product
    // cannot be used to get another.
    if (transaction.empty() || Member(request.body, "Payload") != product.product_id) throw Refusal("INVALID_RECEIPT");

    auto& replies = player.State<Purchases>().replies;
    // The check must stay although `emplace` ignores known keys: its arguments are evaluated
    // first, so Deliver would grant the goods again. If Deliver throws, nothing is stored and the
    // same transaction can be tried again.
    if (!replies.contains(transaction)) replies.emplace(transaction, Deliver(player, product));
    return replies.at(transaction);
}

/// The login record holds the goods, so a receipt that comes again must not have the app credit them twice.
void SettlePurchases(Player& player) {
    // Only the replies are emptied. Without the keys, ValidateReceipt would deliver a repeated
    // transaction anew, and "purchaseCount" would fall.
    for (auto& [transaction, reply] : player.State<Purchases>().replies)
        reply = Json::object();
}

Json SwapDiamondsForTicket(Request& request) {
    Player& player = request.Caller();
    // Checked before the diamonds are spent, so a player already at the cap does not pay for a
    // ticket there is no room for.
    if (player.tickets >= Player::ticketCap) throw Refusal("TICKET_CAP_REACHED");
    player.SpendDiamonds(LocalProducts::GoldenTicket().Cost().Number().value());
    Grant(player, {.cur10 = Item::Tickets(1)}, "Shop");
    return Json::object();
}

} // namespace

SANDBOX_AREA(Shop) {
    area.Post("iap/{player}/{record}", ValidateReceipt);
    area.Post("purchase/{player}/" + LocalProducts::GoldenTicket().id, SwapDiamondsForTicket);
    area.OnLogin(SettlePurchases);
    area.Fill(Composite::Login, [](Player& player, Json& data) {
        data["purchaseGet"]["products"] = ToJson(LocalProducts::All());
        data["purchaseGet"]["config"]["shopTier"] = player.State<Purchases>().shopTier;
    });
    // Counts settled transactions too, since their keys stay.
    area.Fill(Composite::PlayerData,
              [](Player& player, Json& data) { data["purchaseCount"] = player.State<Purchases>().replies.size(); });
    area.OnStage("shopTier", [](World& world, const Json& tier) {
        ReadJson(tier, world.CurrentPlayer().State<Purchases>().shopTier);
    });
}

} // namespace sandbox

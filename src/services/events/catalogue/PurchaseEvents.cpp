/*
 * Follows a store purchase from its start through processing and validation to success or failure,
 * and records how cash prizes are claimed or converted. Most methods only record an event. A
 * completed purchase goes further: it is also passed to attribution when the remote setting allows
 * it, and then to ReportStorePurchase. Claims paid in dollars or coins also report the currency
 * given, while conversions to VIP time or golden tickets record the event alone.
 */
#include "services/events/EventManager.h"

#include "core/Format.h"
#include "services/attribution/AttributionManager.h"
#include "services/events/GameEvent.h"
#include "services/settings/RemoteSettings.h"

void EventManager::Record_Player_Initiate_Purchase(const std::string& productId) {
    RecordEvent({"brivanacasino.player.initiate_purchase", {{"productID", productId}}});
}

void EventManager::Record_Player_Process_Purchase(const std::string& productId, const std::string& transactionID,
                                                  const std::string& receipt) {
    RecordEvent({"brivanacasino.player.process_purchase",
                 {{"productID", productId}, {"transactionID", transactionID}, {"transactionReceipt", receipt}}});
}

// The request's method and data are sent exactly as given; nothing here shortens or parses them.
void EventManager::Record_Player_Validate_Purchase_Post(const std::string& method, const std::string& data,
                                                        bool isUserCancelled) {
    RecordEvent({"brivanacasino.player.validate_purchase_post",
                 {{"method", method}, {"data", data}, {"isUserCancelled", isUserCancelled}}});
}

// The price goes into this event as text made by ToText, while attribution further down receives
// the price field itself. A change to the text format therefore affects only the event.
void EventManager::Record_Player_Purchase(const PurchaseRecord& purchase) {
    GameEvent event("brivanacasino.player.purchase", {{"productID", purchase.productId},
                                                      {"rewardAmount", purchase.rewardAmount},
                                                      {"rewardType", purchase.rewardType},
                                                      {"productCategory", purchase.productCategory},
                                                      {"productSubcategory", purchase.productSubcategory},
                                                      {"transactionID", purchase.transactionID},
                                                      {"transactionServer", "GOOGLE"},
                                                      {"transactionReceipt", purchase.transactionReceipt},
                                                      {"transactionName", purchase.transactionName},
                                                      {"transactionType", purchase.transactionType},
                                                      {"productCode", purchase.productCode},
                                                      {"price", ToText(purchase.price)},
                                                      {"currency", purchase.currency},
                                                      {"purchaseCount", purchase.purchaseCount}});
    // The flag is added only when true, so an event without "isUserCancelled" means the purchase
    // was not marked as cancelled. The validation event differs in sending its flag either way.
    if (purchase.isUserCancelled) event.AddParam("isUserCancelled", true);
    RecordEvent(event);
    // The setting gates attribution only. The event above and the store report below go out
    // whether it is on or off.
    if (RemoteSettings::EnableAttribution())
        AttributionManager::Record_Event_Purchase(purchase.productId, purchase.currency, 1, purchase.price,
                                                  purchase.transactionID, purchase.transactionReceipt);
    ReportStorePurchase(purchase);
}

void EventManager::Record_Player_FailedPurchase(const std::string& productId, const std::string& reason,
                                                const std::string& message, const std::string& receipt,
                                                const std::string& transactionID) {
    GameEvent event{"brivanacasino.player.failed_purchase",
                    {{"productID", productId}, {"reason", reason}, {"message", message}}};
    // Receipt and transaction ID join the event only while this remote setting is on. With it off,
    // both arguments are ignored and the event holds just the product, reason and message.
    if (RemoteSettings::TryValidatingUserCancelledPurchase())
        event.AddParams({{"transactionReceipt", receipt}, {"transactionID", transactionID}});
    RecordEvent(event);
}

void EventManager::Record_Player_ClaimCash(uint64_t dollarsAwarded) {
    RecordEvent({"brivanacasino.player.claim_cash", {{"dollarsAwarded", dollarsAwarded}}});
    ReportCurrencyGiven(CURRENCY_DOLLARS, dollarsAwarded);
}

// Reports the coins the player received, not the dollars turned down. An offer of 5 dollars taken
// as 10000 coins puts both figures in the event but reports only the 10000 coins as currency
// given.
void EventManager::Record_Player_ClaimCashAsCoins(uint64_t dollarsOffered, uint64_t coinsAwarded) {
    RecordEvent({"brivanacasino.player.claim_cash_as_coins",
                 {{"dollarsOffered", dollarsOffered}, {"coinsAwarded", coinsAwarded}}});
    ReportCurrencyGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Player_ClaimCashAsVIP(uint64_t dollarsOffered, const std::string& vipMetalAwarded,
                                                int vipDaysAwarded, int vipHoursAwarded) {
    RecordEvent({"brivanacasino.player.claim_cash_as_vip",
                 {{"dollarsOffered", dollarsOffered},
                  {"vipAwarded", vipMetalAwarded},
                  {"vipDaysAwarded", vipDaysAwarded},
                  {"vipHoursAwarded", vipHoursAwarded}}});
}

// Shares its event name with Record_Player_ClaimCashAsVIP. The two differ by their keys:
// "pCardAwarded" here, against "vipAwarded" with its days and hours there.
void EventManager::Record_Player_ClaimCashAsGoldenTickets(uint64_t dollarsOffered, int goldenTicketsAwarded) {
    // The back office counts these among the VIP conversions.
    RecordEvent({"brivanacasino.player.claim_cash_as_vip",
                 {{"dollarsOffered", dollarsOffered}, {"pCardAwarded", goldenTicketsAwarded}}});
}

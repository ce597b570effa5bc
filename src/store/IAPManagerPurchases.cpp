/*
 * Carries a purchase from the request to the store through to the granted goods. Purchase asks the
 * store, which answers through ProcessPurchase or OnPurchaseFailed, and a receipt that needs
 * checking enters m_deliveries through ValidatePurchase. ValidateDeliveries drains that queue one
 * entry at a time: it posts the receipt to the backend, confirms the purchase to the store once
 * the answer is final, and passes granted goods to Award. InitPurchasing must have led to
 * OnInitialized, which sets the controller, before Purchase can reach the store.
 */
#include "backend/AWSController.h"
#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "shell/support/Tarvel.h"
#include "store/IAPManager.h"
#include "store/PurchaseRules.h"
#include "store/shop/ShopOverlay.h"

namespace {

// Purchases can finish while no shop exists, for instance one delivered during the login, so a
// missing shop is skipped and not created.
void DonePurchase() {
    if (const auto shop = ShopOverlay::Exist()) shop->DonePurchase();
}

// Serves both a product without a catalogue record and a receipt that the backend did not accept.
void ReportFailedValidation(const std::string& productId) {
    EventManager::Instance()->Record_Player_FailedPurchase(productId, "Validation", "", "", "");
    PromptOverlay::Instance()->Open("Purchase Failed", "An error occurred validating your payment.");
}

// The first pass the backend granted wins. Without one, a pass is built from the length in the
// catalogue record, and a record without content yields the default length.
Cur10DataModel PassOf(const IAPDataModel& record, const IAPFulfillmentDataModel& goods) {
    if (!goods.cur10.empty()) return goods.cur10.front();
    // The store sells only what can be read whole.
    const IAPContentDataDataModel data = record.content.value_or(IAPContentDataModel{}).data;
    return {.type = "VIP", .hours = data.hours, .days = data.days};
}

} // namespace

// Also runs again from Purchase while the store is not ready. The price is unwrapped with value(),
// which throws on an empty optional, so the Readable test has to come before it.
void IAPManager::InitPurchasing() {
    std::vector<AppStore::Listing> listings;
    // A product that cannot be read whole is not sold, so the store is not told of it.
    for (const IAPDataModel& product : allProducts)
        if (!product.product_id.empty() && product.Readable())
            listings.push_back({product.product_id, product.price.Dollars().Number().value()});
    Service<AppStore>().Initialize(listings, {.onInitialized = Guard(&IAPManager::OnInitialized),
                                              .onInitializeFailed = Guard(&IAPManager::OnInitializeFailed),
                                              .onPurchased = Guard(&IAPManager::ProcessPurchase),
                                              .onPurchaseFailed = Guard(&IAPManager::OnPurchaseFailed)});
}

void IAPManager::OnInitialized() {
    m_controller = &Service<AppStore>();
    Tarvel::Log("IAPManager||OnInitialized");
    // A shop opened before the store was ready gets its rows filled now.
    if (ShopOverlay::IsShown()) ShopOverlay::Exist()->FillRows();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    const std::string detail = message.empty() ? "" : " / message: " + message;
    Tarvel::Log("IAPManager||OnInitializeFailed: " + EnumName(reason) + detail, "ERR");
}

void IAPManager::Purchase(const std::string& p_productId, const std::string& p_offerId) {
    Tarvel::Log("IAPManager||Purchase: " + p_productId);
    // Kept until ValidatePurchase copies it into the delivery, because the store's answer does not
    // bring the offer back.
    currentOfferId = p_offerId;
    EventManager::Instance()->Record_Player_Initiate_Purchase(p_productId);
    // This attempt fails at once and is not resumed when the store becomes ready; the
    // initialisation started here serves a later attempt.
    if (!isInit()) {
        InitPurchasing();
        return OnPurchaseFailed({p_productId}, PurchaseFailureReason::PurchasingUnavailable, "");
    }
    LoadingIndicatorOverlay::Instance()->Open();
    m_controller->InitiatePurchase(p_productId);
}

void IAPManager::ProcessPurchase(const StoreProduct& product) {
    Tarvel::Log("IAPManager||ProcessPurchase: " + product.id);
    EventManager::Instance()->Record_Player_Process_Purchase(product.id.empty() ? "ProductDefinition N/A" : product.id,
                                                             product.transactionID, product.receipt);
    ValidatePurchase(product, false);
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                  const std::string& message) {
    Tarvel::Log("IAPManager OnPurchaseFailed: " + product.id + " reason: " + EnumName(reason), "ERR");
    // Closes the spinner that Purchase opened. One that tracks an action, such as a validation
    // under way, is left open.
    if (LoadingIndicatorOverlay::IsShown() && !LoadingIndicatorOverlay::IsTrackingAction)
        LoadingIndicatorOverlay::Exist()->Close();

    // With the setting off this stays empty, so the event carries no receipt and a cancelled
    // purchase is not validated.
    const StoreProduct paid = RemoteSettings::TryValidatingUserCancelledPurchase() ? product : StoreProduct{};
    EventManager::Instance()->Record_Player_FailedPurchase(product.id, EnumName(reason), message, paid.receipt,
                                                           paid.transactionID);
    // A cancellation opens no prompt. If it still brought a receipt, that receipt is validated
    // like a completed purchase, with the delivery marked as cancelled.
    if (reason != PurchaseFailureReason::UserCancelled)
        PromptOverlay::Instance()->Open("Purchase Failed", PurchaseRules::FailureMessage(reason));
    else if (!paid.receipt.empty())
        ValidatePurchase(paid, true);
    DonePurchase();
}

void IAPManager::ValidatePurchase(const StoreProduct& purchasedProduct, bool isUserCancelled) {
    // The receipt identifies a delivery. An entry stays queued while it is being validated, so the
    // same receipt arriving meanwhile is dropped and not posted a second time.
    const auto isSame = [&](const Delivery& queued) { return queued.product.receipt == purchasedProduct.receipt; };
    if (std::ranges::any_of(m_deliveries, isSame)) return;
    // The offer is stored with the delivery, since the next Purchase overwrites currentOfferId
    // while this one may still be waiting.
    m_deliveries.push_back({purchasedProduct, currentOfferId, isUserCancelled});
    // A first entry needs a routine to be started; a longer queue is already being drained by the
    // one at work.
    if (m_deliveries.size() == 1) StartRoutine(ValidateDeliveries());
}

Routine IAPManager::ValidateDeliveries() {
    while (!m_deliveries.empty()) {
        // What was left pending arrives during the login, before there is a wallet to credit.
        co_await Until([] { return PlayerDataManager::Instance()->HasPlayer() && !LoadingOverlay::IsShown(); });
        // A copy, so that purchases queued during the wait below cannot disturb the one in hand.
        const Delivery delivery = m_deliveries.front();
        co_await LoadingIndicatorOverlay::Instance()->OpenWithAction(
            Validate(delivery, GetProductFromProductId(delivery.product.id)));
        // Removed after the validation and not before, because ValidatePurchase finds duplicates
        // by looking in the queue.
        m_deliveries.pop_front();
        DonePurchase();
    }
}

// The parameters are values because the coroutine uses them after it has been suspended. A product
// without a record is reported as failed before any request, and its purchase is not confirmed to
// the store.
Routine IAPManager::Validate(Delivery delivery, std::optional<IAPDataModel> record) {
    if (!record) co_return ReportFailedValidation(delivery.product.id);

    const std::string path = FormatPath("iap/{0}/{1}", PlayerDataManager::Instance()->PlayerId(), record->id);
    const std::string body = PurchaseRules::ValidationBody(delivery.product.receipt, delivery.offerId);
    EventManager::Instance()->Record_Player_Validate_Purchase_Post(path, body, delivery.isUserCancelled);
    // Counted before the request, so that the reward overlay gets the number held before this
    // purchase.
    const int ticketsHeld = BingoDataManager::Instance()->NumberOfPrizeRoundCards();
    Json reply;
    co_await AWSController::Instance()->SignedPostAsync(path, body, [&](const Json& answer) { reply = answer; });

    const auto response = FromJson<IAPValidationResponseModel>(reply);
    // An accepted receipt is confirmed, and so is one the backend has turned down for good. For
    // example, error 400 is confirmed and reported as failed, while error 500 is reported but left
    // unconfirmed, so the purchase stays pending.
    if (response.status || PurchaseRules::IsDefinite(reply))
        Service<AppStore>().ConfirmPendingPurchase(delivery.product);
    if (!response.status)
        ReportFailedValidation(delivery.product.id);
    else if (response.fulfillmentData)
        Award(delivery, *record, *response.fulfillmentData, response.valuesAfterPurchase, ticketsHeld);
}

void IAPManager::Award(const Delivery& delivery, const IAPDataModel& record, const IAPFulfillmentDataModel& goods,
                       const IAPValuesDataModel& values, int ticketsHeld) {
    // Captures copies, because the overlay keeps this beyond the references given to Award. A VIP
    // grant takes precedence: when the values hold playerVip, BoosterFulfillment is not run even
    // if a boostType is named.
    const auto fulfil = [=] {
        if (values.playerVip)
            VIPFulfillment(values, PassOf(record, goods), "Purchase Complete");
        else if (!goods.boostType.empty())
            BoosterFulfillment(values);
    };
    RewardOverlay::Instance()->Open(PurchaseRules::RewardOf(goods), "AWESOME", "YOUR PURCHASE:", fulfil, ticketsHeld);

    const auto player = PlayerDataManager::Instance();
    const auto events = EventManager::Instance();
    const PurchaseRules::Worth worth = PurchaseRules::WorthOf(record, goods, values);
    // An empty type means that the worth could not be told. The booster event is then left out,
    // while the purchase event below is still recorded.
    if (record.IsOfType("booster") && !worth.type.empty())
        events->Record_Booster_Track(worth.type, static_cast<int>(worth.amount), "Shop", player->Level());

    // Raised before the event is built, so the event counts this purchase too: a player with 4
    // purchases is reported with 5.
    player->SetPurchaseCount(player->PurchaseCount() + 1);
    const StoreProduct& product = delivery.product;
    events->Record_Player_Purchase({.productId = product.id,
                                    .rewardAmount = worth.amount,
                                    .rewardType = worth.type,
                                    .productCategory = record.category,
                                    .productSubcategory = record.subcategory,
                                    .transactionID = product.transactionID,
                                    .transactionReceipt = product.receipt,
                                    .transactionName = record.title,
                                    .transactionType = "Consumable",
                                    .productCode = product.id,
                                    .price = product.localizedPrice,
                                    .currency = product.isoCurrencyCode,
                                    .purchaseCount = player->PurchaseCount(),
                                    .isUserCancelled = delivery.isUserCancelled});
}

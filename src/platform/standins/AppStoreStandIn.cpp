/*
 * Plays an app store whose account lives in a file and so survives restarts. A purchase goes
 * through Offer to a sheet, and paying stores a pending transaction before the listener hears of
 * it. It stays pending until ConfirmPendingPurchase removes it; meanwhile each successful
 * initialization delivers it again, and the same product cannot be bought twice. Initialize must
 * come first, since it sets the listener and leads to the prices.
 */
#include "platform/standins/AppStoreStandIn.h"

#include "core/Files.h"
#include "core/Format.h"
#include "core/Model.h"
#include "engine/world/Application.h"
#include "engine/world/Clock.h"
#include "platform/standins/SimulatedSheet.h"

namespace {

/// What the real store would keep on its servers.
struct Account {
    static std::filesystem::path File() { return Application::DataDirectory() / "simulated-store.json"; }
    static Account Load() { return FromJsonText<Account>(Files::Read(File()).value_or("")); }

    // Throwing on a failed write keeps Charge from returning, so a purchase is not reported as
    // paid unless it was stored.
    void Save() const {
        if (!Files::Replace(File(), ToJsonText(*this))) throw std::runtime_error("Cannot write " + File().string());
    }

    int orders = 0;
    /// Transactions by product.
    std::map<std::string, std::string> pending;
    JSON_FIELDS(orders, pending)
};

} // namespace

void AppStoreStandIn::Initialize(const std::vector<Listing>& listings, Listener listener) {
    Record("initialize", {{"products", listings.size()}});
    m_listener = std::move(listener);
    Application::Post(Guard([this, listings] { FinishInitializing(listings); }));
}

void AppStoreStandIn::FinishInitializing(const std::vector<Listing>& listings) {
    // This leaves before the prices are filled in, so after a failed first attempt Find knows no
    // products.
    if (m_initializationFailure) return m_listener.onInitializeFailed(*m_initializationFailure, "Simulated failure");
    for (const Listing& listing : listings)
        m_prices[listing.id] = listing.suggestedDollars;
    m_listener.onInitialized();

    // This is a local copy, read once the listener knows that the store is ready. A listener may
    // confirm a purchase from within onPurchased: that changes the file, not the map being walked.
    const Account account = Account::Load();
    for (const auto& [id, transaction] : account.pending)
        m_listener.onPurchased(Paid(id, transaction));
}

std::optional<StoreProduct> AppStoreStandIn::Find(const std::string& id) const {
    const auto price = m_prices.find(id);
    if (price == m_prices.end()) return std::nullopt;
    return StoreProduct{id, Format("${0:F2}", price->second), price->second, "USD"};
}

void AppStoreStandIn::InitiatePurchase(const std::string& id) {
    Record("purchase", {{"id", id}});
    Application::Post(Guard([this, id] { Offer(id); }));
}

void AppStoreStandIn::Offer(const std::string& id) {
    using enum PurchaseFailureReason;
    const auto product = Find(id);
    if (!product) return Fail({id}, ProductUnavailable);
    if (Account::Load().pending.contains(id)) return Fail(*product, ExistingPurchasePending);
    // Taking the reason out makes it strike once, and a purchase refused by the checks above does
    // not use it up. If it was staged as paid, Charge stores the transaction, so the failed
    // purchase is still pending and turns up again at the next initialization.
    if (const auto reason = std::exchange(m_nextFailure, {}))
        return Fail(std::exchange(m_isNextFailurePaid, false) ? Charge(id) : *product, *reason);

    SimulatedSheet::Show({.service = "Store",
                          .title = product->localizedPriceString,
                          .text = id + "\nNo money changes hands.",
                          .picture = "icons/money_bag",
                          .choices = {{"PAY", [=, this] { m_listener.onPurchased(Charge(id)); }},
                                      {"DECLINE CARD", [=, this] { Fail(*product, PaymentDeclined); }}},
                          .onDismiss = [=, this] { Fail(*product, UserCancelled); }});
}

StoreProduct AppStoreStandIn::Charge(const std::string& id) const {
    Account account = Account::Load();
    // The order count is saved with the account and keeps apart two charges in the same
    // millisecond. The first order's transaction ends in ".1".
    const std::string transaction = Format("SIM.{0}.{1}", Clock::UtcNow().ToUnixMilliseconds(), ++account.orders);
    account.pending[id] = transaction;
    account.Save();
    return Paid(id, transaction);
}

StoreProduct AppStoreStandIn::Paid(const std::string& id, const std::string& transaction) const {
    // A pending product may be missing from the present listings. It then goes out with its id but
    // no price.
    StoreProduct product = Find(id).value_or(StoreProduct{id});
    product.transactionID = transaction;
    product.receipt = JsonText({{"Store", "Simulated"}, {"TransactionID", transaction}, {"Payload", id}});
    return product;
}

void AppStoreStandIn::Fail(const StoreProduct& product, PurchaseFailureReason reason) const {
    m_listener.onPurchaseFailed(product, reason, "Simulated failure");
}

void AppStoreStandIn::ConfirmPendingPurchase(const StoreProduct& product) {
    Record("confirm", {{"id", product.id}});
    Account account = Account::Load();
    // Matching by transaction and not by product means that confirming an old purchase leaves a
    // newer one of the same product pending.
    std::erase_if(account.pending, [&](const auto& entry) { return entry.second == product.transactionID; });
    account.Save();
}

void AppStoreStandIn::Stage(const Json& orders) {
    for (const auto& [name, order] : orders.items()) {
        // Cleared first, so that null, which is accepted below without being read, lets
        // initialization succeed again.
        if (name == "failToInitialize") m_initializationFailure.reset();
        const bool understood =
            (name == "fail" && ReadJson(order, m_nextFailure)) ||
            (name == "paid" && ReadJson(order, m_isNextFailurePaid)) ||
            (name == "failToInitialize" && (order.is_null() || ReadJson(order, m_initializationFailure)));
        if (!understood) StandIn::Stage(orders);
    }
}

#pragma once

#include "engine/Weak.h"
#include "platform/AppStore.h"
#include "platform/standins/StandIn.h"

#include <map>

/// Asks on a sheet: "PAY" or "DECLINE CARD". Pending purchases are kept in the data folder.
/// Stage {"store": {"fail": "SignatureInvalid"}} for the next purchase, with "paid": true if it carries a receipt all
/// the same, and {"store": {"failToInitialize": "AppNotKnown"}} until that is staged as null.
class AppStoreStandIn : public AppStore, public StandIn, Tracked {
public:
    AppStoreStandIn() : StandIn("store") {}

    void Initialize(const std::vector<Listing>& listings, Listener listener) override;
    std::optional<StoreProduct> Find(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    void Stage(const Json& orders) override;

private:
    void FinishInitializing(const std::vector<Listing>& listings);
    void Offer(const std::string& id);
    StoreProduct Charge(const std::string& id) const;
    StoreProduct Paid(const std::string& id, const std::string& transaction) const;
    void Fail(const StoreProduct& product, PurchaseFailureReason reason) const;

    Listener m_listener;
    std::map<std::string, double> m_prices;
    std::optional<InitializationFailureReason> m_initializationFailure;
    std::optional<PurchaseFailureReason> m_nextFailure;
    bool m_isNextFailurePaid = false;
};

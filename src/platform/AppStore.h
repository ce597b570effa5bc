#pragma once

#include "core/Action.h"

#include <optional>
#include <string>
#include <vector>

// The names of these enumerations' members go into events and logs.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

struct StoreProduct {
    std::string id;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// Both are empty until it has been paid for. The receipt is a JSON object, and never to be logged.
    std::string transactionID;
    std::string receipt;
};

/// The platform's store. Every product is a consumable. A paid purchase stays pending, and is delivered again at each
/// initialisation, until it is confirmed.
class AppStore {
public:
    struct Listing {
        std::string id;
        /// A real store has prices of its own.
        double suggestedDollars = 0;
    };

    /// Called on the main thread, never from inside a request.
    struct Listener {
        Action onInitialized;
        std::function<void(InitializationFailureReason, const std::string& message)> onInitializeFailed;
        std::function<void(const StoreProduct&)> onPurchased;
        std::function<void(const StoreProduct&, PurchaseFailureReason, const std::string& message)> onPurchaseFailed;
    };

    virtual ~AppStore() = default;

    /// Replaces the earlier listener.
    virtual void Initialize(const std::vector<Listing>& listings, Listener listener) = 0;
    virtual std::optional<StoreProduct> Find(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

#pragma once

#include <optional>
#include <string>

/// The install-attribution service. Nothing is awaited from it.
class AttributionSdk {
public:
    enum class AppStore { Unspecified, GooglePlay };

    struct Transaction {
        std::string productId;
        std::string currencyCode;
        int quantity = 0;
        double unitPrice = 0;
        std::string purchaseData;
        std::string signature;
    };

    virtual ~AttributionSdk() = default;

    /// Must come before any other call. Repeating it changes nothing.
    virtual void UseKey(const std::string& sdkKey) = 0;
    virtual void SetAppStore(AppStore store) = 0;
    /// Starts or resumes tracking.
    virtual void Connect() = 0;
    virtual void SetCustomerUserId(const std::optional<std::string>& playerId) = 0;
    virtual void SendEvent(const std::string& name, const std::optional<std::string>& value = {}) = 0;
    virtual void SendTransaction(const Transaction& transaction) = 0;
};

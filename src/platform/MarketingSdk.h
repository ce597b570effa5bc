#pragma once

#include "core/DateTime.h"
#include "core/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The marketing and engagement service: remote settings, events, user properties, pushes and in-app messages.
/// It calls its listeners on the main thread.
class MarketingSdk {
public:
    /// Names with their values, in order.
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    struct Reward {
        std::string currency;
        int64_t amount = 0;
    };

    struct ButtonListener {
        virtual ~ButtonListener() = default;
        virtual void OnAction(const std::string& customAction) = 0;
    };

    struct MessageListener {
        virtual ~MessageListener() = default;
        virtual void OnShow() = 0;
        virtual void OnShowing() {}
        virtual void OnDismiss() = 0;
    };

    struct PushListener {
        virtual ~PushListener() = default;
        virtual void OnNotificationReceived(const Json& payload) = 0;
        virtual void OnOpenedFromPushNotification(const Json& payload) = 0;
    };

    enum class Orientation { Portrait, Landscape };
    enum class Importance { Low, Default, High };

    struct NotificationChannel {
        std::string id;
        std::string name;
        Importance importance = Importance::Default;
    };

    struct Options {
        std::string appVersion;
        bool pushEnabled = false;
        /// The events at which the player may be asked to allow pushes.
        std::vector<std::string> pushPermissionEvents;
        std::shared_ptr<PushListener> pushListener;
        std::shared_ptr<MessageListener> messageListener;
        std::shared_ptr<ButtonListener> buttonListener;
        Orientation orientation = Orientation::Portrait;
        int newSessionIntervalSeconds = 0;
        NotificationChannel androidChannel;
        std::string androidIcon;
        std::string androidAccentColor;
        bool logAdvertisingId = false;
        bool logAndroidId = false;
        bool logEnabled = true;
    };

    virtual ~MarketingSdk() = default;

    virtual void Start(int64_t appId, const std::string& apiKey, Options options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetMessagingEnabled(bool enabled) = 0;
    /// Whether campaigns and resources are kept up to date.
    virtual void SetAutoDownloadEnabled(bool enabled) = 0;

    /// Nothing when the resource or the attribute is missing, and before the start.
    virtual std::optional<std::string> ResourceAttribute(std::string_view resourceId, std::string_view name) const = 0;

    virtual void NamedEvent(const std::string& name, const Attributes& payload = {}) = 0;
    virtual void CurrencyGiven(const std::string& currency, double amount) = 0;
    /// Virtual currency spent on something.
    virtual void ItemPurchase(const std::string& item, const std::string& currency, int cost, int quantity) = 0;
    /// Real money spent in the store.
    virtual void StorePurchase(int quantity, const std::string& productId, double price,
                               const std::string& currencyCode, const std::optional<Reward>& reward) = 0;

    virtual void UserUpdate(const Attributes& properties) = 0;
    virtual void UserUpdate(const std::string& name, DateTime date) = 0;
    virtual void Identify(const std::string& playerId) = 0;
};

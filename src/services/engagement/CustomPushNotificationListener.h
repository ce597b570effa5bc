#pragma once

#include "platform/MarketingSdk.h"
#include "services/links/AppAction.h"

/// Runs the action that a push notification carries.
class CustomPushNotificationListener : public MarketingSdk::PushListener {
public:
    void OnNotificationReceived(const Json& payload) override;
    void OnOpenedFromPushNotification(const Json& payload) override;

    /// Only a push that opens an in-app message acts without being tapped, and only in the foreground.
    static std::optional<AppAction> ActionOnArrival(const Json& payload, bool hasFocus);
    static std::optional<AppAction> ActionOnOpening(const Json& payload);
};

#pragma once

#include "platform/MarketingSdk.h"

/// Runs the action that a push notification carries.
class CustomPushNotificationListener : public MarketingSdk::PushListener {
public:
    void OnNotificationReceived(const Json& payload) override;
    void OnOpenedFromPushNotification(const Json& payload) override;
};

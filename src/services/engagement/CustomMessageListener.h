#pragma once

#include "platform/MarketingSdk.h"

/// Keeps the game frozen, silent and deaf to input while an in-app message covers it.
class CustomMessageListener : public MarketingSdk::MessageListener {
public:
    void OnShow() override;
    void OnDismiss() override;
};

#pragma once

#include "platform/MarketingSdk.h"

/// Runs the action of an in-app message's button: a URI whose query holds event, action, arg1, arg2 and returnToHome.
class CustomButtonListener : public MarketingSdk::ButtonListener {
public:
    void OnAction(const std::string& customAction) override;
};

/*
 * Declares the guests' sign-in prompt, whose two provider buttons share one handler and differ
 * only in the name they pass.
 */
#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

/// Asks a guest to sign in.
class GuestOverlay : public BaseGameBundleOverlay<GuestOverlay> {
public:
    void Open() override;
    void OpenWithHost();
    void OnClickLogin(const std::string& method);

private:
    Label loginPromptText{this, "loginPromptText"};
    Label loginRewardText{this, "loginRewardText"};
    Button googleLoginButton{this, "googleLoginButton", [this] { OnClickLogin("Google"); }};
    Button appleLoginButton{this, "appleLoginButton", [this] { OnClickLogin("Apple"); }};
    Button closeButton{this, "closeButton", &GuestOverlay::Close};
    // Activated by OpenWithHost; a plain Open leaves it as it is.
    Node host{this, "host"};
};

#pragma once

#include "tutorials/TutorialOverlay.h"

#include <map>

/// The register prompt: after a player's first result in an area, the host points out that play earns entries and
/// asks a guest to sign in. Each placement is shown once on a device.
class PostGameTutorialOverlay : public TutorialOverlay<PostGameTutorialOverlay> {
public:
    PostGameTutorialOverlay() : TutorialOverlay(true) {}

    /// "slots", "tournament", "bingo", "bingotournaments" or "sweepstakes". Does nothing while a prompt is on.
    void OpenFromPlacement(const std::string& p_placement);
    void EndTutorial();
    static bool HasCompletedTutorial(const std::string& p_placement);
    /// "Guest", "Google" or "Apple".
    void OnLogin(const std::string& method);

    static const std::map<std::string, std::vector<std::string>> Default_Screen_Texts;
    static constexpr const char* Default_Screen_1_Notif_Top_Text = "SIGN IN TO EARN";
    static constexpr const char* Default_Screen_1_Notif_Bottom_Text = "SWEEPS ENTRIES";
    static constexpr const char* Default_Screen_1_Disclaimer_Text =
        "No purchase necessary. A purchase does not increase\nchances of winning.";
    static constexpr const char* Default_Screen_2_Reward_Text = "Sign in for\n<size=70>500,000</size>\nFREE COINS";
    static constexpr const char* Default_Screen_2_Disclaimer_Text =
        "Only registered accounts are eligible for cash prizes. By registering, you agree to our\n Terms and "
        "Conditions. Account is used for identity verification when claiming prizes.";
    static constexpr const char* Default_Guest_Popup_Title = "Are you sure?";
    static constexpr const char* Default_Guest_Popup_Message =
        "You can't play for chances to win CASH PRIZES as a guest!";
    static constexpr const char* Default_Guest_Popup_Okay = "Continue\nas Guest";
    static constexpr const char* Default_Guest_Popup_Close = "Sign In\nNOW";

    Node registerObject{this, "registerObject"};
    Button googleLoginButton{this, "googleLoginButton", [this] { OnLogin("Google"); }};
    Button appleLoginButton{this, "appleLoginButton", [this] { OnLogin("Apple"); }};
    Label loginRewardText{this, "loginRewardText"};
    std::string placement;
    std::string toastTitleText;
    std::string toastMessageText;

private:
    bool OpensWhileClosing() const override { return true; }
    static bool IsGuest();
    void ShowScreen(int screen) override;

    Button guestButton{this, "guestButton", [this] { OnLogin("Guest"); }};
    Button leaveButton{this, "leaveButton", [this] { NextScreen(); }};
};

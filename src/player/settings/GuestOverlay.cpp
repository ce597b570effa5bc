/*
 * Fills the sign-in prompt from the remote settings at each opening, and passes the chosen
 * provider on to the login.
 */
#include "player/settings/GuestOverlay.h"

#include "backend/login/CasinoServer.h"
#include "lobby/topbar/TopBarHUD.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"

void GuestOverlay::Open() {
    loginPromptText.SetText(RemoteSettings::LoginPromptTextOverride());
    loginRewardText.SetText(RemoteSettings::LoginRewardTextOveride());
    googleLoginButton.SetActive(RemoteSettings::AllowGoogleLogin());
    appleLoginButton.SetActive(RemoteSettings::AllowAppleLogin());
    // Comes last, so that texts and buttons are already set when the screen opens.
    BaseGameBundleOverlay::Open();
}

void GuestOverlay::OpenWithHost() {
    host.SetActive(true);
    Open();
}

void GuestOverlay::OnClickLogin(const std::string& method) {
    AudioManager::PlayDefaultTapSound();
    // The return to the lobby is requested before the login starts.
    TopBarHUD::Instance()->ReturnToLobby(true, true, "unspecified");
    CasinoServer::Instance()->Login(method);
}

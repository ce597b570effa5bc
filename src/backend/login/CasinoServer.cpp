/*
 * Carries a login from its start to the player post, and handles logging out. A pass signs in with
 * the provider, and success and failure both lead to FetchCredentials; a guest goes there
 * directly. Once the credentials are in, CognitoLoginCallback posts the player's details and
 * leaves the reply to OnPlayerReply. Logout clears the sign-ins and can join the same path as a
 * guest.
 */
#include "backend/login/CasinoServer.h"

#include "backend/login/Identity.h"
#include "backend/login/StoredUser.h"
#include "core/Format.h"
#include "platform/MarketingSdk.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "shell/support/Tarvel.h"

using AuthType = AWSController::AuthType;

// The restart flag is cleared here and not in StartPass, because a restart calls StartPass again
// and must find the flag still set.
void CasinoServer::Login(const std::string& method) {
    m_hasRestarted = false;
    StartPass(method);
}

void CasinoServer::StartPass(const std::string& method) {
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    IsLoggingIn = true;
    ProgressLoadingOverlay::Instance()->SetProgress(0.4f, "Contacting Server...");

    // Text that names no provider becomes Guest, and a type other than Google or Apple ends in the
    // last branch, which fetches guest credentials too.
    const AuthType provider = ParseEnum<AuthType>(method).value_or(AuthType::Guest);
    // The generic parameter lets one lambda serve both managers, whose callbacks pass different
    // user types.
    const auto onSuccess = Guard([this, provider](const auto&) { OnSignedIn(provider); });
    const auto onFailure = Guard([this, provider](const std::string& error) { OnSignInFailed(provider, error); });
    if (provider == AuthType::Google) {
        GoogleSignInManager::Instance()->Login(onSuccess, onFailure);
    } else if (provider == AuthType::Apple) {
        AppleSignInManager::Instance()->Login(onSuccess, onFailure);
    } else {
        Tarvel::Log("CasinoServer||Login: Guest regular login", "INFO", "orange");
        FetchCredentials(AuthType::Guest);
    }
}

void CasinoServer::OnSignedIn(AuthType provider) {
    Tarvel::Log(Format("CasinoServer||{0}LoginSuccessCallback", provider), "INFO", "green");
    // Signing in with a provider ends an earlier choice to play as a guest.
    Preferences::SetInt("ExplicitGuest", 0);
    FetchCredentials(provider);
}

void CasinoServer::OnSignInFailed(AuthType provider, const std::string& error) {
    Tarvel::Log(Format("CasinoServer||{0}LoginFailedCallback with error: {1}", provider, error), "ERR", "NONE");
    EventManager::Instance()->Record_App_LoginFailed(Format("{0} Login", provider), EnumName(provider), error);
    // The remembered account carries on only while it has its token: signing out erases that.
    const std::string token = provider == AuthType::Google ? Identity::Google().IdToken : Identity::Apple().idToken;
    // A cancelled Google sign-in with a remembered token goes on as Google, and one without goes
    // on as Guest, so the login continues either way.
    FetchCredentials(token.empty() ? AuthType::Guest : provider);
}

void CasinoServer::FetchCredentials(AuthType method) {
    AWSController::Instance()->CognitoLogin(method, Guard([this] { StartRoutine(CognitoLoginCallback()); }));
}

Routine CasinoServer::CognitoLoginCallback() {
    Tarvel::Log("CasinoServer||CognitoLoginCallback", "INFO", "green");
    const std::string method = EnumName(Identity::Method());
    Preferences::SetString("PreviousAuthLevel", method);
    Service<MarketingSdk>().UserUpdate({{"identityType", method}});

    const Json body = Identity::PlayerPostBody();
    // Captures the body by value, so a pool thread works on its own copy.
    const auto stringify = [body] { return JsonText(body); };
    const std::string text = RemoteSettings::StringifyOnBackgroundThread() ? co_await OnPool(stringify) : stringify();
    ProgressLoadingOverlay::Instance()->SetProgress(0.5f, "Calling For The Host...");
    // Secrets are removed for the log only; the post sends the full text made above.
    Tarvel::Log("CasinoServer||PlayerPost data: " + JsonText(WithoutSecrets(body)), "INFO", "orange");
    co_await AWSController::Instance()->SignedPostAsync("player", text, Guard(&CasinoServer::OnPlayerReply));
}

void CasinoServer::Logout(bool continueAsGuest) {
    if (Identity::Method() == AuthType::Apple) {
        // Recorded before the manager's Logout, which resets the current user and with it the id.
        EventManager::Instance()->Record_Player_AppleLogout(Identity::Apple().userId);
        AppleSignInManager::Instance()->Logout();
    } else if (Identity::Method() == AuthType::Google) {
        EventManager::Instance()->Record_Player_GoogleLogout(Identity::Google().UserId);
        GoogleSignInManager::Instance()->Logout();
    }
    // A player who fell back to being a guest still has a token stored.
    storedGoogleUser.EraseToken();
    storedAppleUser.EraseToken();
    // Stops with the sign-ins cleared and no new login begun.
    if (!continueAsGuest) return;

    // This joins the login at FetchCredentials, bypassing Login and StartPass, so the flags they
    // would set are set here.
    IsLoggingIn = true;
    m_hasRestarted = false;
    // Goes out as explicitGuest in the player post, so it has to be set before the credentials are
    // fetched.
    Preferences::SetInt("ExplicitGuest", 1);
    const auto player = PlayerDataManager::Instance();
    player->SetPlayerName(Preferences::GetString("ChangedName", "Guest"));
    // With no avatar chosen, the default is emptied as well, so that a provider's picture does not
    // carry over to the guest.
    if (!Preferences::HasKey("Avatar")) player->SetDefaultAvatar("");
    player->SetAvatar(Preferences::GetString("Avatar"));
    FetchCredentials(AuthType::Guest);
}

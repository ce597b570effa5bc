/*
 * Signs in with Google, either interactively or silently. Both ways go through Begin, which stores
 * the callbacks and readies the client, and end in OnFinished, which settles the state and
 * reports. A success is completed from the stored record, saved and passed on, while a failure
 * brings back the remembered account for the caller to fall back on.
 */
#include "backend/login/GoogleSignInManager.h"

#include "backend/login/StoredUser.h"
#include "platform/Configuration.h"
#include "platform/Service.h"

using GoogleUser = GoogleSignInManager::GoogleUser;

namespace {

// Makes the text for the failure callback. Status "ERROR" with message "no network" gives "ERROR
// no network"; without a status it is "Unexpected Exception: no network".
std::string ErrorText(const GoogleSignIn::Result& result) {
    if (result.outcome == GoogleSignIn::Outcome::Cancelled) return "Canceled login";
    return result.status.empty() ? "Unexpected Exception: " + result.message : result.status + " " + result.message;
}

} // namespace

GoogleUser GoogleUser::FromGoogle(const GoogleSignIn::Account& account) {
    // Asks for a larger picture by changing the size in the URL; a URL without "s96-c" stays as it
    // is.
    const std::string largePicture = Text::Replace(account.imageUrl, "s96-c", "s384-c");
    GoogleUser user{account.userId, account.givenName, account.familyName,
                    account.email,  largePicture,      account.idToken};
    user.FillEmptyFields();
    return user;
}

std::optional<GoogleUser> GoogleUser::GetPreviousUser() {
    return FromJson<std::optional<GoogleUser>>(storedGoogleUser.Load());
}

void GoogleUser::FillEmptyFields() {
    // The stored record completes this user's JSON, which is then read back over the same object.
    ReadJson(storedGoogleUser.Completed(ToJson(*this)), *this);
}

void GoogleUser::SaveUser() const {
    storedGoogleUser.Save(ToJson(*this));
}

void GoogleSignInManager::Login(SuccessCallback p_onSuccess, FailureCallback p_onFailure) {
    Begin(std::move(p_onSuccess), std::move(p_onFailure)).SignIn(Guard(&GoogleSignInManager::OnFinished));
}

void GoogleSignInManager::LoginSilently(SuccessCallback p_onSuccess, FailureCallback p_onFailure) {
    Begin(std::move(p_onSuccess), std::move(p_onFailure)).SignInSilently(Guard(&GoogleSignInManager::OnFinished));
}

// Clears the user in memory, the stored token and the client's own session. A later failed sign-in
// can still find the record, but without a token the login goes on as a guest.
void GoogleSignInManager::Logout() {
    currentUser.reset();
    m_isLoggedIn = false;
    storedGoogleUser.EraseToken();
    Service<GoogleSignIn>().SignOut();
}

GoogleSignIn& GoogleSignInManager::Begin(SuccessCallback p_onSuccess, FailureCallback p_onFailure) {
    onSuccess = std::move(p_onSuccess);
    onFailure = std::move(p_onFailure);
    GoogleSignIn& client = Service<GoogleSignIn>();
    // Configured on first use only; later sign-ins reuse the client as it stands.
    if (!client.IsConfigured()) {
        // The id token has to be requested because the player post sends it as googleToken.
        client.Configure({.webClientId = Configuration::GetText("backend.googleWebClientId"),
                          .requestIdToken = true,
                          .requestEmail = true,
                          .requestProfile = true});
    }
    return client;
}

void GoogleSignInManager::OnFinished(const GoogleSignIn::Result& result) {
    // Taken out before either is called, so a callback may begin another sign-in.
    const auto succeed = Take(onSuccess);
    const auto fail = Take(onFailure);
    m_isLoggedIn = result.outcome == GoogleSignIn::Outcome::Succeeded;
    if (m_isLoggedIn) {
        currentUser = GoogleUser::FromGoogle(result.account);
        currentUser->SaveUser();
        Call(succeed, *currentUser);
    } else {
        // Stays empty if nothing was stored. A user brought back here does not count as logged in.
        currentUser = GoogleUser::GetPreviousUser();
        Call(fail, ErrorText(result));
    }
}

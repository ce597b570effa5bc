/*
 * Runs Apple sign-ins and credential checks through the platform service. Login and GetState park
 * the caller's callbacks in members until OnLogin or OnState takes them out and reports. Each user
 * that comes back is completed from the stored record, and a successful sign-in is saved there, so
 * details told only once are kept for later runs.
 */
#include "backend/login/AppleSignInManager.h"

#include "backend/login/StoredUser.h"
#include "platform/Service.h"

using AppleUser = AppleSignInManager::AppleUser;

AppleUser AppleUser::FromApple(const AppleSignIn::UserInfo& info) {
    AppleUser user{info.userId, info.email, info.displayName, info.idToken};
    user.FillEmptyFields();
    return user;
}

std::optional<AppleUser> AppleUser::GetPreviousUser() {
    return FromJson<std::optional<AppleUser>>(storedAppleUser.Load());
}

void AppleUser::FillEmptyFields() {
    // A round trip through JSON: the fields go out, are completed from the store, and are read
    // back over this object.
    ReadJson(storedAppleUser.Completed(ToJson(*this)), *this);
}

void AppleUser::SaveUser() const {
    storedAppleUser.Save(ToJson(*this));
}

void AppleSignInManager::Login(SuccessCallback p_onSuccess, FailureCallback p_onFailure) {
    onLoginSuccess = std::move(p_onSuccess);
    onFailure = std::move(p_onFailure);
    Service<AppleSignIn>().Login(Guard(&AppleSignInManager::OnLogin));
}

// Shares onFailure with Login, so let one finish before starting the other.
void AppleSignInManager::GetState(const std::string& userId, StateCallback p_onSuccess, FailureCallback p_onFailure) {
    onStateSuccess = std::move(p_onSuccess);
    onFailure = std::move(p_onFailure);
    Service<AppleSignIn>().GetCredentialState(userId, Guard(&AppleSignInManager::OnState));
}

void AppleSignInManager::Logout() {
    currentUser.reset();
    m_isLoggedIn = false;
    storedAppleUser.EraseToken();
}

void AppleSignInManager::OnLogin(const AppleSignIn::Result& result) {
    // Taken into locals before anything is called, so that a callback may start a new login and
    // set the members again.
    const auto succeed = Take(onLoginSuccess);
    const auto fail = Take(onFailure);
    m_isLoggedIn = result.error.empty();
    // A failure brings back the stored user, if there is one, so currentUser can be set while
    // m_isLoggedIn is false.
    currentUser = m_isLoggedIn ? AppleUser::FromApple(result.user) : AppleUser::GetPreviousUser();
    if (!m_isLoggedIn) return Call(fail, result.error);
    currentUser->SaveUser();
    Call(succeed, *currentUser);
}

void AppleSignInManager::OnState(const AppleSignIn::Result& result) {
    const auto succeed = Take(onStateSuccess);
    const auto fail = Take(onFailure);
    if (!result.error.empty()) return Call(fail, result.error);
    // A credential check replaces currentUser but neither saves it nor changes m_isLoggedIn.
    currentUser = AppleUser::FromApple(result.user);
    Call(succeed, result.state);
}

#pragma once

#include "backend/AWSController.h"
#include "backend/login/AppleSignInManager.h"
#include "backend/login/GoogleSignInManager.h"

/// Who is logging in, as the steps of a login read it.
namespace Identity {

using AuthType = AWSController::AuthType;

inline AuthType Method() {
    return AWSController::Instance()->currentAuthStatus;
}

// Without a current user, all the texts are empty.

inline GoogleSignInManager::GoogleUser Google() {
    return GoogleSignInManager::Instance()->currentUser.value_or(GoogleSignInManager::GoogleUser());
}

inline AppleSignInManager::AppleUser Apple() {
    return AppleSignInManager::Instance()->currentUser.value_or(AppleSignInManager::AppleUser());
}

/// The body that registers this device and identity with the backend.
Json PlayerPostBody();
/// Records the login, and gives the player the name and picture that they chose, or else their provider's.
void ApplyToPlayer();

} // namespace Identity

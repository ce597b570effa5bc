#include "backend/login/CasinoServer.h"
#include "backend/login/AppleSignInManager.h"

// TODO(gateway): the bodies.
void CasinoServer::Login(const std::string&) {}
void CasinoServer::Logout(bool) {}
void AppleSignInManager::AppleUser::SaveUser() const {}

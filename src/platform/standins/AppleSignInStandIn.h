#pragma once

#include "platform/AppleSignIn.h"
#include "platform/standins/SignInStandIn.h"

/// Asks every time, and tells an account's name and e-mail address only the first.
class AppleSignInStandIn : public AppleSignIn, public SignInStandIn {
public:
    AppleSignInStandIn() : SignInStandIn("Apple") {}

    void Login(Callback callback) override;
    void GetCredentialState(const std::string& userId, Callback callback) override;

private:
    static Result ToResult(const Pick& pick);
};

/*
 * Joins the Google sign-in interface to the shared account picker. Only the configured flag is
 * kept here; the remembered account and the staged outcome live in the base class.
 */
#pragma once

#include "platform/GoogleSignIn.h"
#include "platform/standins/SignInStandIn.h"

/// Asks for an account only when none is signed in.
class GoogleSignInStandIn : public GoogleSignIn, public SignInStandIn {
public:
    GoogleSignInStandIn() : SignInStandIn("Google") {}

    bool IsConfigured() const override { return m_isConfigured; }
    void Configure(const Options& options) override;
    void SignIn(Callback callback) override;
    void SignInSilently(Callback callback) override;
    void SignOut() override;

private:
    static Result ToResult(const Pick& pick);

    bool m_isConfigured = false;
};

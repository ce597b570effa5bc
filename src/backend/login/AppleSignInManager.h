#pragma once

#include "core/Model.h"
#include "platform/AppleSignIn.h"
#include "shell/bases/MonoManager.h"

/// Signs in with Apple, and remembers who that was: Apple tells the name and e-mail address only the first time.
class AppleSignInManager : public MonoManager<AppleSignInManager> {
public:
    struct AppleUser {
        std::string userId;
        std::string email;
        std::string displayName;
        std::string idToken;
        JSON_FIELDS(userId, email, displayName, idToken)

        static AppleUser FromApple(const AppleSignIn::UserInfo& info);
        static std::optional<AppleUser> GetPreviousUser();
        void FillEmptyFields();
        void SaveUser() const;
    };

    using SuccessCallback = std::function<void(const AppleUser& user)>;
    using StateCallback = std::function<void(AppleSignIn::CredentialState state)>;
    using FailureCallback = std::function<void(const std::string& error)>;

    /// After a failed sign-in, the remembered one.
    std::optional<AppleUser> currentUser;

    /// Only after a sign-in that succeeded in this run.
    bool IsLoggedIn() const { return m_isLoggedIn; }

    void Login(SuccessCallback p_onSuccess, FailureCallback p_onFailure);
    void GetState(const std::string& userId, StateCallback p_onSuccess, FailureCallback p_onFailure);
    /// The stored record stays, without its token.
    void Logout();

private:
    void OnLogin(const AppleSignIn::Result& result);
    void OnState(const AppleSignIn::Result& result);

    SuccessCallback onLoginSuccess;
    StateCallback onStateSuccess;
    FailureCallback onFailure;
    bool m_isLoggedIn = false;
};

#pragma once

#include "core/Model.h"
#include "platform/GoogleSignIn.h"
#include "shell/bases/MonoManager.h"

/// Signs in with a Google account, and remembers who that was in case a later sign-in fails.
class GoogleSignInManager : public MonoManager<GoogleSignInManager> {
public:
    struct GoogleUser {
        std::string UserId;
        std::string GivenName;
        std::string FamilyName;
        std::string Email;
        std::string ImageUrl;
        std::string IdToken;
        JSON_FIELDS(UserId, GivenName, FamilyName, Email, ImageUrl, IdToken)

        static GoogleUser FromGoogle(const GoogleSignIn::Account& account);
        static std::optional<GoogleUser> GetPreviousUser();
        void FillEmptyFields();
        void SaveUser() const;
    };

    using SuccessCallback = std::function<void(const GoogleUser& user)>;
    using FailureCallback = std::function<void(const std::string& error)>;

    /// After a failed sign-in, the remembered one.
    std::optional<GoogleUser> currentUser;

    /// Only after a sign-in that succeeded in this run.
    bool IsLoggedIn() const { return m_isLoggedIn; }

    void Login(SuccessCallback p_onSuccess, FailureCallback p_onFailure);
    void LoginSilently(SuccessCallback p_onSuccess, FailureCallback p_onFailure);
    /// The stored record stays, without its token.
    void Logout();

private:
    GoogleSignIn& Begin(SuccessCallback p_onSuccess, FailureCallback p_onFailure);
    void OnFinished(const GoogleSignIn::Result& result);

    SuccessCallback onSuccess;
    FailureCallback onFailure;
    bool m_isLoggedIn = false;
};

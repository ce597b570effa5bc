#pragma once

#include <functional>
#include <string>

/// The Sign in with Apple client. It calls back once, on the main thread, and never inside the call.
class AppleSignIn {
public:
    enum class CredentialState { Revoked, Authorized, NotFound };

    struct UserInfo {
        std::string userId;
        /// These two come only with an account's first sign-in.
        std::string email;
        std::string displayName;
        std::string idToken;
    };

    struct Result {
        CredentialState state = CredentialState::NotFound;
        UserInfo user;
        /// Empty on success.
        std::string error;
    };

    using Callback = std::function<void(const Result& result)>;

    virtual ~AppleSignIn() = default;

    virtual void Login(Callback callback) = 0;
    virtual void GetCredentialState(const std::string& userId, Callback callback) = 0;
};

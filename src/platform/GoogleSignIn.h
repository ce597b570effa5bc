#pragma once

#include <functional>
#include <string>

/// The Google account client. It calls back once, on the main thread, and never inside the call.
class GoogleSignIn {
public:
    struct Options {
        std::string webClientId;
        bool requestIdToken = false;
        bool useGameSignIn = false;
        bool forceTokenRefresh = false;
        bool requestEmail = false;
        bool requestProfile = false;
    };

    struct Account {
        std::string userId;
        std::string givenName;
        std::string familyName;
        std::string email;
        std::string imageUrl;
        std::string idToken;
    };

    enum class Outcome { Succeeded, Failed, Cancelled };

    struct Result {
        Outcome outcome = Outcome::Succeeded;
        Account account;
        /// The name of the client's status code; empty for a failure that the client did not foresee.
        std::string status;
        std::string message;
    };

    using Callback = std::function<void(const Result& result)>;

    virtual ~GoogleSignIn() = default;

    virtual bool IsConfigured() const = 0;
    virtual void Configure(const Options& options) = 0;
    virtual void SignIn(Callback callback) = 0;
    /// Fails rather than ask the player.
    virtual void SignInSilently(Callback callback) = 0;
    virtual void SignOut() = 0;
};

#pragma once

#include "backend/AWSController.h"
#include "shell/bases/MonoManager.h"

/// Conducts a login: the provider's sign-in, the credentials, the player's registration, and the batch of data that
/// fills the managers.
class CasinoServer : public MonoManager<CasinoServer> {
public:
    struct FederatedDataModel;
    struct LoginResponseModel;
    struct LoginRewardDataModel;
    struct RewardDataModel;
    struct BatchLoginResponseModel;
    struct BatchLoginDataModel;
    struct BatchLoginPlayerGetDataModel;
    struct PlayerRecordModel;
    struct BatchLoginPurchaseGetDataModel;

    /// From the start of a login until its batch has been handled.
    static inline bool IsLoggingIn = false;

    /// "Google" or "Apple"; any other text logs in as a guest.
    void Login(const std::string& method);
    void Logout(bool continueAsGuest);

private:
    void StartPass(const std::string& method);
    void OnSignedIn(AWSController::AuthType provider);
    void OnSignInFailed(AWSController::AuthType provider, const std::string& error);
    void FetchCredentials(AWSController::AuthType method);
    Routine CognitoLoginCallback();
    void OnPlayerReply(const Json& reply);
    void RestartWithLinkedIdentity(const FederatedDataModel& identity);
    void OnBatchReply(const Json& reply);

    /// A backend that keeps naming a linked identity must not keep the login going round.
    bool m_hasRestarted = false;
};

#include "backend/AWSController.h"

#include "backend/gateway/IdentityPoolClient.h"
#include "backend/gateway/RetrySpinner.h"
#include "backend/login/GoogleSignInManager.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "platform/Configuration.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/support/Tarvel.h"

namespace {

int64_t UnixSeconds(DateTime utc) {
    return utc.ToUnixMilliseconds() / 1000;
}

std::shared_ptr<IdentityPoolClient> NewClient() {
    return std::make_shared<IdentityPoolClient>(Configuration::GetText("backend.identityEndpoint"),
                                                Configuration::GetText("backend.cognitoIdentityPoolId"));
}

std::string GoogleIdToken() {
    const auto google = GoogleSignInManager::Instance();
    if (!google) return "";
    const auto& user = google->currentUser;
    return user ? user->IdToken : "";
}

void CloseIdleSpinner() {
    if (LoadingIndicatorOverlay::IsShown() && !LoadingIndicatorOverlay::IsTrackingAction)
        LoadingIndicatorOverlay::Exist()->Close();
}

} // namespace

void AWSController::CognitoLogin(AuthType method, Action callback) {
    StartRoutine(PrepareCredentials(method, std::move(callback)));
}

Routine AWSController::PrepareCredentials(AuthType method, Action callback) {
    if (credentials)
        credentials->Clear();
    else
        credentials =
            RemoteSettings::CognitoAWSCredentialsOnBackgroundThread() ? co_await OnPool(NewClient) : NewClient();

    currentAuthStatus = method == AuthType::Google || method == AuthType::Apple ? method : AuthType::Guest;
    Tarvel::Log(Format("AWSController||CognitoLogin::{0}", currentAuthStatus), "INFO", "orange");
    // The pool knows nothing of Apple: that token goes to the backend alone.
    if (method == AuthType::Google && !GoogleIdToken().empty())
        credentials->AddLogin("accounts.google.com", GoogleIdToken());

    if (RemoteSettings::AuthEnabled(AUTH_ENABLED_DEFAULT))
        co_await GetCredentials(std::move(callback), false);
    else
        Call(callback);
}

Routine AWSController::GetCredentials(Action callback, bool isRefresh) {
    if (!credentials) credentials = NewClient();
    const auto client = credentials;
    IdentityPoolResult result;
    co_await client->Fetch(result);

    const char* purpose = isRefresh ? "Refresh" : "Cognito";
    if (result.outcome != IdentityPoolResult::Outcome::Received) {
        Tarvel::Log(Format("AWSController||{0}Login::Failed, caught exception, e: {1}", purpose, result.error), "INFO",
                    "red");
        co_await RecoverCredentials(std::move(callback), isRefresh, std::move(result));
        co_return;
    }

    Tarvel::Log(Format("AWSController||{0}Login::Received credentials", purpose), "INFO", "green");
    accessKey = result.accessKey;
    secretKey = result.secretKey;
    token = result.sessionToken;
    StartRoutine(GetServerTime([this](DateTime now) { tokenCreated = UnixSeconds(now); }));
    credsErrorRetryCount = 0;
    CloseIdleSpinner();
    Call(callback);
}

Routine AWSController::RecoverCredentials(Action callback, bool isRefresh, IdentityPoolResult failure) {
    using enum IdentityPoolResult::Outcome;
    const auto events = EventManager::Instance();
    const std::string loginType = EnumName(currentAuthStatus);
    const std::string refresh = isRefresh ? " Refresh" : "";
    const bool isRefused = failure.outcome == NotAuthorized;

    if (failure.outcome != OtherFailure && credsErrorRetryCount < std::ssize(RETRY_WAIT_ERROR)) {
        events->Record_App_LoginFailedRetry((isRefused ? "Cognito NotAuthorized" : "Cognito") + refresh, loginType,
                                            failure.error, credsErrorRetryCount);
        const RetrySpinner spinner;
        spinner.Show();
        co_await GetCredentialsRetry(std::move(callback), isRefused);
    } else if (currentAuthStatus == AuthType::None || currentAuthStatus == AuthType::Guest) {
        events->Record_App_LoginFailed("Cognito" + refresh, loginType, failure.error);
        NoInternetOverlay::Instance()->Open("CONNECTION FAILED");
        credsErrorRetryCount = 0;
    } else {
        events->Record_App_LoginFailedRetry(isRefresh ? "Cognito Refresh Knock to Guest" : "Cognito Knock to Guest",
                                            loginType, failure.error, credsErrorRetryCount);
        co_await PrepareCredentials(AuthType::Guest, std::move(callback));
    }
}

Routine AWSController::GetCredentialsRetry(Action callback, bool resetCreds) {
    co_await Seconds(RETRY_WAIT_ERROR[credsErrorRetryCount]);
    ++credsErrorRetryCount;
    co_await (resetCreds ? PrepareCredentials(AuthType::Guest, callback) : GetCredentials(callback, false));
}

Routine AWSController::RefreshLogin(DateTime now, bool force) {
    credentialsExpireTimeout = RemoteSettings::CredentialsExpireTimeout(credentialsExpireTimeout);
    if (!force && UnixSeconds(now) < tokenCreated + credentialsExpireTimeout) co_return;
    // On the gateway, so that the renewal finishes even if the screen that needed it closes.
    co_await StartRoutine(GetCredentials({}, true));
}

Routine AWSController::ForceRefreshLogin() {
    DateTime now = Clock::UtcNow();
    co_await GetServerTime([&now](DateTime serverTime) { now = serverTime; });
    co_await RefreshLogin(now, true);
}

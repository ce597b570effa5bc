#include "backend/AWSController.h"

#include "backend/gateway/Envelope.h"
#include "backend/gateway/Exchange.h"
#include "backend/gateway/RetrySpinner.h"
#include "backend/models/BaseModels.h"
#include "core/Format.h"
#include "engine/world/Random.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tarvel.h"

namespace {

constexpr int forbidden = 403;

} // namespace

struct AWSController::Request {
    Method method;
    std::string endpoint;
    /// The query of a GET, and otherwise the body.
    std::string extra;
    int timeout;
    /// The same across resends, so that the backend can tell a resend from another call. Empty for a GET or a query,
    /// which change nothing.
    std::string idempotencyKey;

    // Of the latest send.
    std::string url;
    bool isSigned = false;
    HttpResponse response;
    Json reply;

    void LogOutcome(const std::string& text) const;
};

void AWSController::Request::LogOutcome(const std::string& text) const {
    const std::string start = Format("AWSController||Signed{0} uri: {1}", method, url);
    if (!response.Succeeded()) {
        Tarvel::Log(Format("{0} {1} error encountered, error: code={2}, message={3}, text={4}", start,
                           response.transportError.empty() ? "http" : "network", response.status,
                           response.transportError, text),
                    "ERR", "NONE");
    } else if (method == Method::QUERY && !AWSResponseModels::Succeeded(reply)) {
        Tarvel::Log(Format("{0} error encountered, error: text={1}", start, text), "ERR", "NONE");
    } else {
        Tarvel::Log(Format("{0} returnObject: {1}", start, text), "INFO", "green");
    }
}

Routine AWSController::SignedGetAsync(std::string endpoint, std::string queryStringParameters, Callback callback,
                                      int timeout) {
    return SignedRequest({Method::GET, endpoint, queryStringParameters, timeout}, std::move(callback));
}

Routine AWSController::SignedPostAsync(std::string endpoint, std::string data, Callback callback, int timeout) {
    return SignedRequest({Method::POST, endpoint, data, timeout, Random::NewUniqueKey()}, std::move(callback));
}

Routine AWSController::SignedQueryAsync(std::string endpoint, std::string data, Callback callback, int timeout) {
    return SignedRequest({Method::QUERY, endpoint, data, timeout}, std::move(callback));
}

RoutineHandle AWSController::SignedGet(std::string endpoint, std::string queryStringParameters, Callback callback,
                                       int timeout) {
    return StartRoutine(SignedGetAsync(endpoint, queryStringParameters, std::move(callback), timeout));
}

RoutineHandle AWSController::SignedPost(std::string endpoint, std::string data, Callback callback, int timeout) {
    return StartRoutine(SignedPostAsync(endpoint, data, std::move(callback), timeout));
}

RoutineHandle AWSController::SignedQuery(std::string endpoint, std::string data, Callback callback, int timeout) {
    return StartRoutine(SignedQueryAsync(endpoint, data, std::move(callback), timeout));
}

Routine AWSController::SignedRequest(Request request, Callback callback) {
    co_await SendUntilSettled(request);
    Call(callback, request.reply);
}

// Awaited at once by SignedRequest, whose own request outlives it; the same for Send below.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine AWSController::SendUntilSettled(Request& request) {
    // Also when the caller goes in mid-chain: the next request must not inherit its used-up retries.
    const ScopeExit endChain(Guard([this] { networkErrorRetryCount = 0; }));
    const RetrySpinner spinner;
    // The shared count starts again whenever another chain ends, so a request that can never succeed, such as one
    // made for the player before a new sign-in, would be retried for ever behind the spinner without a bound of its
    // own.
    for (size_t retries = 0;; ++retries) {
        co_await Send(request);
        if (!RecordFailureAndAskRetry(request) || retries == std::size(RETRY_WAIT_NETWORKERROR)) co_return;
        if (request.response.status == forbidden) co_await ForceRefreshLogin();
        // The first retry is silent.
        if (networkErrorRetryCount > 0) spinner.Show();
        co_await NetworkErrorRetry();
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine AWSController::Send(Request& request) {
    const bool isGet = request.method == Method::GET;
    const bool isQuery = request.method == Method::QUERY;
    const bool useDirect = networkErrorRetryCount > 0;
    request.url = isQuery ? GetGraphMethodUrl(request.endpoint, useDirect)
                          : GetApiMethodUrl(request.endpoint, isGet ? request.extra : "", useDirect);
    Tarvel::Log(Format("AWSController||Signed{0} uri: {1}", request.method, request.url), "INFO", "orange");

    HttpRequest http{isGet ? "GET" : "POST",
                     request.url,
                     {{"content-type", "application/json"}},
                     isGet ? "" : request.extra,
                     static_cast<double>(request.timeout)};
    request.isSigned = RemoteSettings::AuthEnabled(AUTH_ENABLED_DEFAULT);
    if (request.isSigned) co_await AddCredentialHeaders(request.method, request.url, request.extra, http.headers);
    // After signing, so that what is signed is the request alone.
    if (!request.idempotencyKey.empty()) http.headers.emplace_back(IDEMPOTENCY_HEADER, request.idempotencyKey);
    co_await Exchange(std::move(http), request.response);

    const auto read = [response = request.response, isQuery] {
        Json body = ParseJson(response.body);
        std::string loggable = Envelope::Loggable(body);
        return std::pair((isQuery ? Envelope::OfQuery : Envelope::OfRest)(response, std::move(body)), loggable);
    };
    std::string loggable;
    std::tie(request.reply, loggable) = RemoteSettings::ParseOnBackgroundThread() ? co_await OnPool(read) : read();
    request.LogOutcome(loggable);
}

bool AWSController::RecordFailureAndAskRetry(const Request& request) const {
    if (request.response.Succeeded()) return false;
    const auto events = EventManager::Instance();
    const auto error = FromJson<AWSResponseModels::ErrorResponseModel>(request.reply);
    const bool hasRetriesLeft = networkErrorRetryCount < std::ssize(RETRY_WAIT_NETWORKERROR);

    if (request.response.transportError.empty()) {
        events->Record_App_HttpError(request.endpoint, error.errorCode, error.networkErrorCode);
        return hasRetriesLeft && request.isSigned && request.response.status == forbidden;
    }
    if (hasRetriesLeft)
        events->Record_App_NetworkErrorRetry(request.endpoint, error.errorCode, error.networkErrorCode,
                                             networkErrorRetryCount);
    else
        events->Record_App_NetworkError(request.endpoint, error.errorCode, error.networkErrorCode);
    return hasRetriesLeft;
}

Routine AWSController::NetworkErrorRetry() {
    // Other requests may have raised the count since it was tested.
    co_await Seconds(
        RETRY_WAIT_NETWORKERROR[std::min<size_t>(networkErrorRetryCount, std::size(RETRY_WAIT_NETWORKERROR) - 1)]);
    ++networkErrorRetryCount;
}

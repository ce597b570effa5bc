#pragma once

#include "core/DateTime.h"
#include "core/Json.h"
#include "engine/Singleton.h"
#include "platform/Http.h"

#include <map>

class IdentityPoolClient;
struct IdentityPoolResult;

/// The one gateway to the backend. It owns the hosts, the credentials, signing, retries and the shape of a failure;
/// a caller owns the path and the body. Test what a callback receives with `AWSResponseModels::Succeeded`.
class AWSController : public ComponentSingleton<AWSController> {
public:
    /// The names are stored and sent.
    enum class AuthType { None, Guest, Facebook, Google, Apple };
    using Callback = std::function<void(const Json& reply)>;
    using TimeCallback = std::function<void(DateTime utc)>;

    /// Seconds before each retry. Bundle downloads keep to them too.
    static constexpr float RETRY_WAIT_ERROR[] = {1, 1, 2, 3, 5, 8};

    static constexpr int defaultTimeout = 29;

    AuthType currentAuthStatus = AuthType::None;

    // Requests that belong to the routine that awaits them. They end after their callback, retries included. If that
    // routine is stopped the request is dropped and the callback never runs, so it may refer to the routine's locals.

    Routine SignedGetAsync(std::string endpoint, std::string queryStringParameters, Callback callback,
                           int timeout = defaultTimeout);
    Routine SignedPostAsync(std::string endpoint, std::string data, Callback callback, int timeout = defaultTimeout);
    /// `endpoint` is empty and `data` is {"query": ...}.
    Routine SignedQueryAsync(std::string endpoint, std::string data, Callback callback, int timeout = defaultTimeout);

    // Requests that belong to the gateway. They always call back, even after a reload: guard the callback.

    RoutineHandle SignedGet(std::string endpoint, std::string queryStringParameters, Callback callback,
                            int timeout = defaultTimeout);
    RoutineHandle SignedPost(std::string endpoint, std::string data, Callback callback, int timeout = defaultTimeout);
    RoutineHandle SignedQuery(std::string endpoint, std::string data, Callback callback, int timeout = defaultTimeout);

    // Subscriptions belong to the gateway too, and those with the same `data` share a socket.

    /// The callback gets each record of the field `methodName`, and one failure if the gateway gives up. The routine
    /// ends once the socket is open.
    Routine SubscribeAsync(std::string data, std::string methodName, Callback callback);
    /// Drops every subscription, not only the caller's.
    void UnSubscribeAsync(bool storeForReconnect);
    /// Drops only the subscription with this `data`, for good.
    void Unsubscribe(const std::string& data);
    /// Rebuilds those that were last dropped.
    void ReSubscribeAsync();

    // Signing in.

    /// Calls back once credentials are held; when none can be had, the player is offered a reload instead.
    void CognitoLogin(AuthType method, Action callback);
    /// Falls back to the device's clock.
    static Routine GetServerTime(TimeCallback callback);

    // The device.

    void SendDeviceInfo(const std::string& placement);
    void SendAttributionInfo(const std::string& placement, const std::map<std::string, std::string>& attributes);
    static std::string GetDeviceId();
    static Routine GetAdvertisingId(std::function<void(const std::string& id)> callback);

    // Addresses. The first three end with "/".

    static std::string slotsDataStorageEndpoint();
    static std::string assetBundleStorageEndpoint();
    static std::string webUIEndpoint();
    static std::string GetApiMethodUrl(const std::string& endpoint, const std::string& queryStringParameters,
                                       bool useDirect);
    static std::string GetGraphMethodUrl(const std::string& endpoint, bool useDirect);
    static std::string GetGraphSubscriptionUrl(const std::string& endpoint, bool useDirect);
    static std::string graphSubscriptionEndpoint();
    static std::string directGraphSubscriptionEndpoint();
    static std::string GRAPH_HOST();

private:
    enum class Method { GET, POST, QUERY, SUBSCRIPTION };
    struct Request;
    struct SubscriptionConnection;
    using Subscription = std::shared_ptr<SubscriptionConnection>;

    static constexpr bool AUTH_ENABLED_DEFAULT = true;
    static constexpr float RETRY_WAIT_NETWORKERROR[] = {1, 2, 4, 8, 15};
    static constexpr int SOCKET_TIMEOUT_MS = 30000;
    /// Tells the backend that a request is one it may have seen, since a lost reply makes the gateway send it again.
    static constexpr auto IDEMPOTENCY_HEADER = "Idempotency-Key";

    Routine PrepareCredentials(AuthType method, Action callback);
    Routine GetCredentials(Action callback, bool isRefresh);
    Routine RecoverCredentials(Action callback, bool isRefresh, IdentityPoolResult failure);
    Routine GetCredentialsRetry(Action callback, bool resetCreds);
    Routine RefreshLogin(DateTime now, bool force);
    Routine ForceRefreshLogin();
    Routine AddCredentialHeaders(Method method, std::string uri, std::string extra, HttpHeaders& headers);

    Routine SignedRequest(Request request, Callback callback);
    Routine SendUntilSettled(Request& request);
    Routine Send(Request& request);
    bool RecordFailureAndAskRetry(const Request& request) const;
    Routine NetworkErrorRetry();

    Subscription Subscribe(const std::string& data, const std::string& methodName, std::vector<Callback> listeners);
    bool IsListed(const Subscription& connection) const;
    void GiveUp(const Subscription& connection, const std::string& errorCode);
    Routine KeepSubscribed(Subscription connection);
    Routine SignSubscription(Subscription connection, std::string endpoint, std::string body, Json& signedHeaders);
    Routine Connect(Subscription connection);
    Routine RetrySubscritionAsync(Subscription connection);
    Routine PostSubscriptionQueryAsync(Subscription connection);
    Routine GetWebSocketResponseAsync(Subscription connection);
    Routine HandleMessage(Subscription connection, std::string text);
    void HandleErrorMessage(const Subscription& connection, const Json& message, const std::string& text);

    std::shared_ptr<IdentityPoolClient> credentials;
    // Never logged or stored.
    std::string accessKey;
    std::string secretKey;
    std::string token;
    /// Unix seconds, in server time.
    int64_t tokenCreated = 0;
    int credsErrorRetryCount = 0;
    int credentialsExpireTimeout = 840;
    /// Shared by all requests, so that while one is retrying the others avoid the failing host too.
    int networkErrorRetryCount = 0;
    std::vector<Subscription> subscriptions;
    std::vector<Subscription> subscriptionsForReconnect;
};

#include "backend/AWSController.h"

#include "backend/gateway/Envelope.h"
#include "backend/gateway/SubscriptionConnection.h"
#include "core/Encoding.h"
#include "core/Format.h"
#include "core/Model.h"
#include "engine/world/Time.h"
#include "shell/support/Tarvel.h"

namespace {

constexpr int mostRetries = 3;

bool ReportsExpiredToken(const Json& message) {
    const Json& errors = Member(Member(message, "payload"), "errors");
    return errors.is_array() && std::ranges::any_of(errors, [](const Json& error) {
               return Member(error, "errorType") == "com.amazon.coral.service#ExpiredTokenException";
           });
}

} // namespace

Routine AWSController::SubscribeAsync(std::string data, std::string methodName, Callback callback) {
    const auto same = std::ranges::find(subscriptions, data, &SubscriptionConnection::data);
    if (same != subscriptions.end()) {
        (*same)->AddListener(std::move(callback));
        co_return;
    }
    const Subscription connection = Subscribe(data, methodName, {std::move(callback)});
    co_await Until([&] { return connection->state == SubscriptionConnection::State::Open || !connection->routine; });
}

void AWSController::UnSubscribeAsync(bool storeForReconnect) {
    Tarvel::Log(Format("AWSController||UnSubscribeAsync: storeForReconnect={0} subscriptions={1}", storeForReconnect,
                       subscriptions.size()),
                "INFO", "orange");
    subscriptionsForReconnect = std::exchange(subscriptions, {});
    for (const Subscription& connection : subscriptionsForReconnect | std::views::reverse)
        connection->Drop();
}

void AWSController::Unsubscribe(const std::string& data) {
    const auto matches = [&data](const Subscription& connection) { return connection->data == data; };
    if (const auto own = std::ranges::find_if(subscriptions, matches); own != subscriptions.end()) (*own)->Drop();
    std::erase_if(subscriptions, matches);
    std::erase_if(subscriptionsForReconnect, matches);
}

void AWSController::ReSubscribeAsync() {
    Tarvel::Log(
        Format("AWSController||ReSubscribeAsync subscriptionsForReconnect={0}", subscriptionsForReconnect.size()),
        "INFO", "orange");
    for (const Subscription& kept : std::exchange(subscriptionsForReconnect, {}))
        Subscribe(kept->data, kept->methodName, kept->listeners);
}

AWSController::Subscription AWSController::Subscribe(const std::string& data, const std::string& methodName,
                                                     std::vector<Callback> listeners) {
    const auto connection = std::make_shared<SubscriptionConnection>(data, methodName, std::move(listeners));
    subscriptions.push_back(connection);
    connection->routine = StartRoutine(KeepSubscribed(connection));
    return connection;
}

bool AWSController::IsListed(const Subscription& connection) const {
    return std::ranges::count(subscriptions, connection) > 0;
}

void AWSController::GiveUp(const Subscription& connection, const std::string& errorCode) {
    // Unlisted first, so that a listener that subscribes again gets a new socket.
    std::erase(subscriptions, connection);
    connection->InvokeListeners(Envelope::Failure(errorCode));
}

Routine AWSController::KeepSubscribed(Subscription connection) {
    while (IsListed(connection)) {
        co_await Connect(connection);
        co_await GetWebSocketResponseAsync(connection);
        connection->Close();
        if (IsListed(connection)) co_await RetrySubscritionAsync(connection);
    }
}

// Awaited at once by its callers, whose headers outlive it.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine AWSController::SignSubscription(Subscription connection, std::string endpoint, std::string body,
                                        Json& signedHeaders) {
    const std::string url =
        Text::Replace(GetGraphSubscriptionUrl(endpoint, connection->errorCount > 0), "/realtime", "");
    HttpHeaders headers{{"content-type", "application/json"}, {"host", GRAPH_HOST()}};
    co_await AddCredentialHeaders(Method::SUBSCRIPTION, url, body, headers);
    for (const auto& [name, value] : headers)
        signedHeaders[name] = value;
}
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

Routine AWSController::Connect(Subscription connection) {
    using enum SubscriptionConnection::State;
    Json headers;
    co_await SignSubscription(connection, "connect", "{}", headers);

    const auto address = [](const std::string& header) {
        return Format("{0}?header={1}&payload=e30=", graphSubscriptionEndpoint(), header);
    };
    Tarvel::Log("AWSController||SubscribeAsync: Attempting connection with " + address(""), "INFO", "orange");
    connection->Open(address(Encoding::ToBase64(JsonText(headers))));
    const double deadline = Time::RealElapsed() + SOCKET_TIMEOUT_MS / 1000.0;
    co_await Until([&] { return connection->state != Connecting || Time::HasReached(Time::RealElapsed(), deadline); });

    if (connection->state == Open) {
        Tarvel::Log("AWSController||SubscribeAsync: Successful connection", "INFO", "green");
        connection->Send({{"type", "connection_init"}});
    } else {
        Tarvel::Log("AWSController||SubscribeAsync: Failed connection", "INFO", "red");
    }
}

Routine AWSController::RetrySubscritionAsync(Subscription connection) {
    Tarvel::Log(Format("AWSController||RetrySubscritionAsync: Retry count={0}", connection->errorCount), "INFO",
                "orange");
    if (connection->errorCount >= mostRetries) {
        GiveUp(connection, "Websocket failed to connect.");
        co_return;
    }
    co_await Seconds(RETRY_WAIT_NETWORKERROR[++connection->errorCount]);
    if (connection->authError) co_await ForceRefreshLogin();
}

Routine AWSController::PostSubscriptionQueryAsync(Subscription connection) {
    Json payload{{"data", connection->data}};
    co_await SignSubscription(connection, "", connection->data, payload["extensions"]["authorization"]);
    connection->Send({{"id", connection->id}, {"payload", payload}, {"type", "start"}});
}

Routine AWSController::GetWebSocketResponseAsync(Subscription connection) {
    const auto isOpen = [&] { return connection->state == SubscriptionConnection::State::Open; };
    // What arrived before the socket closed is still read.
    while (true) {
        co_await Until([&] { return !connection->received.empty() || !isOpen(); });
        if (connection->received.empty()) co_return;
        const std::string text = std::move(connection->received.front());
        connection->received.pop_front();
        co_await HandleMessage(connection, text);
    }
}

Routine AWSController::HandleMessage(Subscription connection, std::string text) {
    const Json message = ParseJson(text);
    const auto type = FromJson<std::string>(Member(message, "type"));
    if (type == "error" || type == "connection_error" || type == "subscription_fail") {
        HandleErrorMessage(connection, message, text);
        co_return;
    }

    Tarvel::Log("AWSController||GetWebSocketResponseAsync: Response= " + Envelope::Loggable(message), "INFO", "green");
    if (type == "connection_ack") {
        co_await PostSubscriptionQueryAsync(connection);
    } else if (type == "data") {
        Json record = Member(Member(Member(message, "payload"), "data"), connection->methodName);
        if (!record.is_object()) co_return;
        record["status"] = true;
        // It works again, so a later drop gets all its retries.
        connection->errorCount = 0;
        connection->authError = false;
        connection->InvokeListeners(record);
    } else if (type == "complete") {
        connection->Close();
        std::erase(subscriptions, connection);
    } else if (type != "start_ack" && type != "ka") {
        Tarvel::Log("AWSController||GetWebSocketResponseAsync: Unhandled type" + Envelope::Loggable(message), "INFO",
                    "orange");
    }
}

void AWSController::HandleErrorMessage(const Subscription& connection, const Json& message, const std::string& text) {
    Tarvel::Log("AWSController||GetWebSocketResponseAsync: Error= " + Envelope::Loggable(message), "INFO", "red");
    connection->Close();
    if (connection->errorCount >= mostRetries) return GiveUp(connection, text);
    connection->authError = ReportsExpiredToken(message);
    Tarvel::Log(Format("AWSController||GetWebSocketResponseAsync: Retry count={0} auth error= {1}",
                       connection->errorCount + 1, connection->authError),
                "INFO", "orange");
}

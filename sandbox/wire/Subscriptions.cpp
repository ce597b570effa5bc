/*
 * Runs the server's end of GraphQL subscriptions over websockets. Connect files a socket under a
 * number, and Receive then handles its messages: connection_init must succeed before a start is
 * accepted, and each start adds an operation under the client's id. Deliver sends a pushed record
 * to the operations it concerns, until a stop, a Disconnect or a staged order removes them. All of
 * them work on the same map of sockets.
 */
#include "sandbox/wire/Subscriptions.h"

#include "core/Encoding.h"
#include "sandbox/world/Refusal.h"
#include "sandbox/world/Registry.h"

namespace sandbox {
namespace {

constexpr double keepAliveSeconds = 60;
constexpr int connectionTimeoutMilliseconds = 300'000;

/// A handshake is signed as if it were this POST.
HttpMessage AsSigned(std::string target, const Json& headers, std::string body) {
    const auto named = FromJson<std::map<std::string, std::string>>(headers);
    return {"POST", std::move(target), Pairs(named.begin(), named.end()), std::move(body)};
}

Json ErrorsOf(const std::string& code) {
    return GraphQlErrors("com.amazon.coral.service#" + code, code);
}

} // namespace

void Subscriptions::Socket::Send(const std::string& type, const std::string& id, const Json& payload) const {
    // The id and the payload are left out when empty, so a plain "ka" carries its type alone.
    Json message = {{"type", type}};
    if (!id.empty()) message["id"] = id;
    if (!payload.is_null()) message["payload"] = payload;
    peer.send(JsonText(message));
}

int Subscriptions::Connect(const std::string& target, Peer peer) {
    // Numbers start at 1 and are not used again, so a late message for a closed socket cannot
    // reach a newer one.
    Socket& socket = m_sockets[++m_lastSocket] = {std::move(peer)};
    // Not form-decoded: a "+" here is Base64's own.
    for (const auto& [name, value] : QueryOf(target))
        if (name == "header") socket.headers = ParseJson(Encoding::FromBase64(value).value_or(""));
    return m_lastSocket;
}

void Subscriptions::Receive(int socketId, const std::string& text) {
    // A text may still arrive after "cut" has emptied the map; it is ignored.
    if (!m_sockets.contains(socketId)) return;
    Socket& socket = m_sockets.at(socketId);
    const Json message = ParseJson(text);
    const auto type = FromJson<std::string>(Member(message, "type"));
    const auto id = FromJson<std::string>(Member(message, "id"));
    try {
        // A start before the acknowledgement falls through to the refusal at the end, just like an
        // unknown type.
        if (type == "connection_init") {
            Initialise(socket);
        } else if (type == "start" && socket.acknowledged) {
            Start(socket, id, Member(message, "payload"));
        } else if (type == "stop") {
            // Erasing an unknown id does nothing, so a repeated stop is answered with "complete"
            // as well.
            socket.operations.erase(id);
            socket.Send("complete", id);
        } else {
            throw Refusal("UnsupportedOperation");
        }
    } catch (const Refusal& refusal) {
        // Until it is acknowledged, a socket is told that the connection failed; after that, that
        // the one operation did. Exceptions other than a Refusal pass on to the caller.
        socket.Send(socket.acknowledged ? "error" : "connection_error", id,
                    ErrorsOf(FromJson<std::string>(Member(refusal.body, "errorCode"))));
    }
}

void Subscriptions::Initialise(Socket& socket) const {
    // Throws on a bad signature before the flag is set, so the socket stays unacknowledged and
    // cannot start anything.
    m_pool.Authenticate(AsSigned("/graphql/connect", socket.headers, "{}"), "appsync");
    socket.acknowledged = true;
    socket.Send("connection_ack", {}, {{"connectionTimeoutMs", connectionTimeoutMilliseconds}});
    socket.Send("ka");
}

void Subscriptions::Start(Socket& socket, const std::string& id, const Json& payload) const {
    const auto request = FromJson<std::string>(Member(payload, "data"));
    // Each start carries a signature of its own, in its payload and not in the address. It covers
    // the request text exactly as sent, so that text must not be parsed and written again first.
    m_pool.Authenticate(AsSigned("/graphql", Member(Member(payload, "extensions"), "authorization"), request),
                        "appsync");
    const auto operation = GraphQlOperation::Parse(request);
    const auto& known = m_world.Areas().subscriptions;
    if (!operation || !known.contains(operation->field))
        return socket.Send("subscription_fail", id, GraphQlErrors("ValidationError", "No such subscription."));

    // A start that repeats an id replaces the operation held under it.
    socket.operations[id] = *operation;
    socket.Send("start_ack", id);
    const auto& current = known.at(operation->field);
    // The client hears of the present state at once, after "start_ack". A subscription may be
    // known without a function for this, and a null record sends nothing.
    if (const Json record = current ? current(m_world, operation->arguments) : Json(); !record.is_null())
        socket.Send("data", id, operation->Answer(record));
}

void Subscriptions::Deliver(const World::Push& push) const {
    // A record goes out once for each operation that fits, so one socket may receive it under
    // several ids.
    for (const Socket& socket : m_sockets | std::views::values)
        for (const auto& [id, operation] : socket.operations)
            if (operation.field == push.subscription && operation.Concerns(push.record))
                socket.Send("data", id, operation.Answer(push.record));
}

void Subscriptions::KeepAlive() {
    // May be called at any rate: a round goes out only once 60 seconds have passed since the last
    // one. The time is shared by all sockets.
    if (m_world.Now() < m_nextKeepAlive) return;
    m_nextKeepAlive = m_world.Now().AddSeconds(keepAliveSeconds);
    for (const Socket& socket : m_sockets | std::views::values)
        if (socket.acknowledged) socket.Send("ka");
}

void Subscriptions::Stage(const std::string& order) {
    if (order == "cut") {
        // The map is emptied before the first connection is cut, so no socket is still listed
        // while it ends.
        for (const auto& [number, socket] : std::exchange(m_sockets, {}))
            socket.peer.cut();
    } else if (order == "expired") {
        // Only the operations go. The sockets stay open and acknowledged, so a client can start
        // again with new credentials.
        for (Socket& socket : m_sockets | std::views::values)
            for (const auto& [id, operation] : std::exchange(socket.operations, {}))
                socket.Send("error", id, ErrorsOf(IdentityPool::expiredToken));
    } else {
        throw std::invalid_argument("Sockets are staged with cut or expired.");
    }
}

size_t Subscriptions::Count() const {
    // Counts running operations, not sockets: two sockets with three and none give 3.
    size_t count = 0;
    for (const Socket& socket : m_sockets | std::views::values)
        count += socket.operations.size();
    return count;
}

} // namespace sandbox

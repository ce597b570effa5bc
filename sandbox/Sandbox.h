#pragma once

#include "sandbox/players/Player.h"
#include "sandbox/wire/Faults.h"
#include "sandbox/wire/Subscriptions.h"
#include "sandbox/world/Registry.h"

#include <deque>
#include <mutex>

namespace sandbox {

/// A request that came in and what it was answered, with secrets blanked.
struct Exchange {
    std::string host;
    /// "GET batch/login/1234", "POST identity/GetId", "CONNECT graphql/realtime".
    std::string call;
    Json body;
    /// 0 when no reply was sent.
    int status = 0;
    Json reply;
    /// The backend's own reply, where a staged fault changed it before it was sent.
    Json unspoilt;
    /// It came again with the key of an earlier request, and was given that one's reply, doing nothing again.
    bool replayed = false;
    /// It changed what the backend holds, whether or not its reply then reached the caller: never a refusal, a
    /// replay, or a call that a fault kept from the backend.
    bool acted = false;

    std::string ToString() const;
};

/// The whole backend, without a network: request in, reply out. Any thread may call it.
class Sandbox {
public:
    /// A POST that comes again with the key of an earlier one gets that one's reply, and changes nothing.
    static constexpr std::string_view idempotencyHeader = "Idempotency-Key";

    explicit Sandbox(Options options);

    // For a transport.

    HttpReply Handle(const HttpMessage& message);
    /// The socket's number, or nothing when the connection is refused.
    std::optional<int> Connect(const HttpMessage& upgrade, Peer peer);
    void Receive(int socket, const std::string& text);
    void Disconnect(int socket);
    /// Does the work that the clock has made due. Call it a few times a second.
    void Advance();

    // For tests and scripts.

    /// See docs/sandbox.md. Throws on an order that it does not know.
    void Stage(const Json& orders);
    /// Reads or changes anything, in one transaction.
    void Edit(const std::function<void(World&)>& work);
    /// A copy of the current player's record.
    Player CurrentPlayer();
    /// A copy of the current player's document of that type.
    template <Document T>
    T StateOf() {
        T copy;
        Edit([&](World& world) { copy = world.CurrentPlayer().State<T>(); });
        return copy;
    }
    /// Calls the REST API as the current player, with no signature. "{player}" stands for their id.
    Json Ask(const std::string& method, const std::string& address, const Json& body = {});
    /// The latest exchanges whose call contains `part`, oldest first.
    std::vector<Exchange> Sent(std::string_view part = {}) const;
    size_t SubscriptionCount() const;

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    /// In one transaction, turning whatever is thrown into a reply; undone unless `keep`.
    HttpReply Attempt(const std::string& call, const std::function<HttpReply()>& answer, bool keep = true);
    HttpReply Exchanged(const HttpMessage& message, const std::function<HttpReply(bool keep)>& answer);
    HttpReply Answer(const HttpMessage& message);
    HttpReply AnswerRoute(const HttpMessage& message, bool trusted);
    HttpReply AnswerOnce(Request& request, const Registry::Route& route);
    HttpReply AnswerQuery(const HttpMessage& message);
    HttpReply AnswerStaging(const HttpMessage& message);
    void Obey(const std::string& name, const Json& order);

    mutable std::recursive_mutex m_mutex;
    std::function<void(const std::string&)> m_onFault;
    World m_world;
    IdentityPool m_pool{m_world};
    Subscriptions m_subscriptions{m_world, m_pool};
    Faults m_faults;
    bool m_offline = false;
    /// Of the request being answered.
    bool m_replayed = false;
    bool m_acted = false;
    int64_t m_lastTickSecond = 0;
    std::deque<Exchange> m_journal;
};

} // namespace sandbox

#pragma once

#include "sandbox/wire/GraphQl.h"
#include "sandbox/wire/IdentityPool.h"

namespace sandbox {

/// The client's end of a websocket. Neither callback may call back into the sandbox before it returns.
struct Peer {
    std::function<void(const std::string& text)> send;
    /// Ends the connection abruptly.
    Action cut;
};

/// The "graphql-ws" side of the backend.
class Subscriptions {
public:
    static constexpr auto path = "/graphql/realtime";
    static constexpr auto subprotocol = "graphql-ws";

    Subscriptions(World& world, const IdentityPool& pool) : m_world(world), m_pool(pool) {}

    int Connect(const std::string& target, Peer peer);
    /// Within a transaction.
    void Receive(int socket, const std::string& text);
    void Disconnect(int socket) { m_sockets.erase(socket); }

    void Deliver(const World::Push& push) const;
    void KeepAlive();
    /// "cut" them all, or tell them all that their token has "expired".
    void Stage(const std::string& order);
    size_t Count() const;

private:
    struct Socket {
        Peer peer;
        /// The signed headers from the address.
        Json headers;
        bool acknowledged = false;
        std::map<std::string, GraphQlOperation> operations;

        void Send(const std::string& type, const std::string& id = {}, const Json& payload = {}) const;
    };

    void Initialise(Socket& socket) const;
    void Start(Socket& socket, const std::string& id, const Json& payload) const;

    World& m_world;
    const IdentityPool& m_pool;
    std::map<int, Socket> m_sockets;
    int m_lastSocket = 0;
    DateTime m_nextKeepAlive;
};

} // namespace sandbox

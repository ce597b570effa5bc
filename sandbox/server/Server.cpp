/*
 * Serves the backend over TLS with coroutines on one event loop and one thread, so the socket
 * queues need no locks, but a slow call into the backend holds up everyone. Accept starts a
 * routine for each connection, which answers requests in turn until it closes or becomes a
 * websocket. A websocket's messages go to the backend, and pushes come back through its Peer.
 * KeepTime advances the backend beside them. Listen must come before Serve, and Serve can run only
 * once, as it discards the state on leaving.
 */
#include "sandbox/server/Server.h"

#include "sandbox/Sandbox.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <list>
#include <tuple>

namespace sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

using asio::use_awaitable;
using asio::ip::tcp;
using Task = asio::awaitable<void>;
using Stream = beast::ssl_stream<tcp::socket>;
using Incoming = http::request<http::string_body>;

constexpr double tickSeconds = 0.1;

Task Sleep(double seconds) {
    asio::steady_timer timer(co_await asio::this_coro::executor,
                             std::chrono::milliseconds(std::llround(seconds * 1000)));
    co_await timer.async_wait(use_awaitable);
}

HttpMessage MessageOf(const Incoming& request) {
    HttpMessage message{std::string(request.method_string()), std::string(request.target()), {}, request.body()};
    for (const auto& header : request)
        message.headers.emplace_back(header.name_string(), header.value());
    return message;
}

/// A websocket writes one message at a time, so pushes queue here.
struct Socket {
    websocket::stream<Stream> stream;
    // The front is the message being written. It stays there until that is done, and a deque does
    // not move it when others are added behind.
    std::deque<std::string> outbox;
};

// Holds its own share of the socket, so the stream and the text outlive a write that is still
// under way.
Task Flush(std::shared_ptr<Socket> socket) {
    for (; !socket->outbox.empty(); socket->outbox.pop_front())
        co_await socket->stream.async_write(asio::buffer(socket->outbox.front()), use_awaitable);
}

Peer PeerOf(const std::shared_ptr<Socket>& socket) {
    const auto send = [socket](const std::string& text) {
        socket->outbox.push_back(text);
        // Size 1 means that no writer is running, so one is started. A push during a write makes
        // it 2 and is left to the running writer, as a stream allows no two writes at once.
        if (socket->outbox.size() == 1) co_spawn(socket->stream.get_executor(), Flush(socket), asio::detached);
    };
    // Closing the TCP socket makes the pending read fail, which ends ServeSocket and so
    // disconnects the peer.
    return {send, [socket] { beast::get_lowest_layer(socket->stream).close(); }};
}

// The backend and the certificate are Serve's, which destroys every routine here before it returns.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)

Task ServeSocket(Sandbox& backend, Stream stream, Incoming upgrade) {
    const auto socket = std::make_shared<Socket>(Socket{websocket::stream<Stream>(std::move(stream))});
    const std::optional<int> number = backend.Connect(MessageOf(upgrade), PeerOf(socket));
    if (!number) co_return;
    // From here on every way out, exceptions included, tells the backend.
    const ScopeExit disconnect([&] { backend.Disconnect(*number); });

    // Must be set before the accept, which sends the response.
    socket->stream.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
        response.set(http::field::sec_websocket_protocol, Subscriptions::subprotocol);
    }));
    co_await socket->stream.async_accept(upgrade, use_awaitable);
    while (true) {
        // A new buffer for each message, or the next one would be added to the last.
        beast::flat_buffer text;
        co_await socket->stream.async_read(text, use_awaitable);
        backend.Receive(*number, beast::buffers_to_string(text.data()));
    }
}

/// It ends, like the others, by the exception that a closed connection brings.
Task ServeConnection(Sandbox& backend, Stream stream) {
    co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
    // Kept across requests, since a read may already take in the start of the next one.
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
        Incoming request;
        co_await http::async_read(stream, buffer, request, use_awaitable);
        // The stream is given away here, so the loop must not go on afterwards.
        if (websocket::is_upgrade(request))
            co_return co_await ServeSocket(backend, std::move(stream), std::move(request));

        HttpReply reply = backend.Handle(MessageOf(request));
        // The wait comes before the test for status 0, so such a reply can hold the connection for
        // a while and then close it unanswered.
        if (reply.delaySeconds > 0) co_await Sleep(reply.delaySeconds);
        if (reply.status == 0) co_return;

        http::response<http::string_body> response;
        response.result(reply.status);
        response.set(http::field::content_type, reply.contentType);
        // The client's wish goes into the response and also decides whether the loop goes on.
        response.keep_alive(keepAlive = request.keep_alive());
        response.body() = std::move(reply.body);
        response.prepare_payload();
        co_await http::async_write(stream, response, use_awaitable);
    }
}

Task Accept(Sandbox& backend, tcp::acceptor acceptor, asio::ssl::context& tls) {
    while (true) {
        tcp::socket connection = co_await acceptor.async_accept(use_awaitable);
        // Without it a reply only waits a little longer.
        beast::error_code ignored;
        std::ignore = connection.set_option(tcp::no_delay(true), ignored);
        // The handshake happens in the new routine, so a slow client does not keep the next one
        // from being accepted.
        co_spawn(acceptor.get_executor(), ServeConnection(backend, Stream(std::move(connection), tls)), asio::detached);
    }
}

Task KeepTime(Sandbox& backend) {
    while (true) {
        // The pause begins when Advance returns, so ticks are at least 100 ms apart.
        backend.Advance();
        co_await Sleep(tickSeconds);
    }
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

} // namespace

// Destroyed from the bottom up: the acceptors before the loop they belong to, and the loop, with
// the routines suspended in it, before the TLS context they refer to.
struct Server::State {
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::io_context events;
    std::list<tcp::acceptor> acceptors;
};

Server::Server(const Certificate& certificate) : m_state(std::make_unique<State>()) {
    m_state->tls.use_certificate_chain_file(certificate.file);
    m_state->tls.use_private_key_file(certificate.keyFile, asio::ssl::context::pem);
}

// Defined here because the header does not know the whole of State, which the pointer needs to
// destroy it.
Server::~Server() = default;

uint16_t Server::Listen(uint16_t port) try {
    const tcp::endpoint address(asio::ip::address_v4::loopback(), port);
    // From here on the system queues connections until Serve accepts them.
    return m_state->acceptors.emplace_back(m_state->events, address).local_endpoint().port();
} catch (const beast::system_error& error) {
    throw std::runtime_error("The sandbox cannot listen on port " + std::to_string(port) + ": " +
                             error.code().message() + ". Is another one running?");
}

void Server::Serve(Sandbox& backend) {
    // Open sockets say goodbye to the backend as they go, so they must not outlast this call, even by an exception.
    const ScopeExit end([this] { m_state.reset(); });
    // Declared after `end`, so it is gone before the loop it belongs to.
    asio::signal_set signals(m_state->events, SIGINT, SIGTERM);
    // This makes `run` return with routines still suspended; `end` then destroys them.
    signals.async_wait([this](beast::error_code, int) { m_state->events.stop(); });
    for (tcp::acceptor& acceptor : m_state->acceptors)
        co_spawn(m_state->events, Accept(backend, std::move(acceptor), m_state->tls), asio::detached);
    co_spawn(m_state->events, KeepTime(backend), asio::detached);
    m_state->events.run();
}

} // namespace sandbox

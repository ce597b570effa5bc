/*
 * Answers HTTP requests and web sockets from a sandbox in the same process. Both services turn a
 * request into a sandbox message through MessageFor, which yields nothing for foreign addresses.
 * An HTTP request is handled the moment it is sent, and only the delivery of its response is put
 * off by a timer; a socket exchanges texts with the sandbox under a connection number. The
 * services share ownership of the sandbox, and a task that books itself again each time advances
 * it while it lives.
 */
#include "tools/pilot/SandboxNetwork.h"

#include "engine/world/Application.h"
#include "engine/world/Time.h"
#include "platform/Http.h"
#include "platform/Service.h"
#include "platform/SocketEvents.h"
#include "sandbox/Sandbox.h"

namespace {

using Backend = std::shared_ptr<sandbox::Sandbox>;

/// Slow enough for a download's progress to show.
constexpr double bytesPerSecond = 20e6;
constexpr auto connectionRefused = "Connection refused";

/// Nothing for an address that is not the sandbox's: a test never reaches the outside.
std::optional<sandbox::HttpMessage> MessageFor(const HttpRequest& request, const std::string& scheme) {
    if (!request.url.starts_with(scheme)) return std::nullopt;
    const std::string address = request.url.substr(scheme.size());
    // The host ends at the first slash or question mark, so "localhost:8080?b=1" gives the host
    // "localhost:8080" and, with the slash added below, the target "/?b=1".
    const std::string host = address.substr(0, address.find_first_of("/?"));
    // The colon is part of the match, so a longer name that merely begins with "localhost" is
    // turned away, as is an address without a port.
    if (!host.starts_with("localhost:") && !host.starts_with("127.0.0.1:")) return std::nullopt;

    std::string target = address.substr(host.size());
    if (!target.starts_with('/')) target.insert(0, "/");
    sandbox::HttpMessage message{request.method, target, request.headers, request.body};
    message.headers.emplace_back("Host", host);
    return message;
}

class SandboxCall : public HttpCall {
public:
    SandboxCall(HttpResponse response, double seconds, std::function<void(HttpResponse)> onDone)
        : m_seconds(seconds), m_onDone(std::make_shared<std::function<void(HttpResponse)>>(std::move(onDone))) {
        // The call holds the only lasting reference to the callback and the timer a weak one, so
        // destroying the call before the time is up cancels the delivery. The lock keeps the
        // callback alive while it runs, even if it destroys the call.
        Application::PostAfter(seconds, [response = std::move(response), weak = std::weak_ptr(m_onDone)] {
            if (const auto onDone = weak.lock()) Call(*onDone, response);
        });
    }

    float Progress() const override {
        const double elapsed = Time::RealElapsed() - m_sentAt;
        // Testing for the end first also covers a call of zero seconds, which would otherwise
        // divide by zero. Half a second into a two-second call gives 0.25.
        return elapsed >= m_seconds ? 1 : static_cast<float>(elapsed / m_seconds);
    }

private:
    double m_sentAt = Time::RealElapsed();
    double m_seconds;
    std::shared_ptr<std::function<void(HttpResponse)>> m_onDone;
};

class SandboxHttp : public Http {
public:
    explicit SandboxHttp(Backend backend) : m_backend(std::move(backend)) {}

    std::unique_ptr<HttpCall> Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override {
        // The sandbox has acted on the request by the time this returns, so dropping the call
        // loses the response but not its effect.
        auto [response, seconds] = Exchange(request);
        return std::make_unique<SandboxCall>(std::move(response), seconds, std::move(onDone));
    }

    // Returns at once: the simulated duration is discarded, though a time-out is still reported.
    HttpResponse SendBlocking(HttpRequest request) override { return Exchange(request).first; }

private:
    /// The response, and how long it takes.
    std::pair<HttpResponse, double> Exchange(const HttpRequest& request) const {
        const auto message = MessageFor(request, "https://");
        if (!message) return {{.transportError = "Host not found"}, 0};
        sandbox::HttpReply reply = m_backend->Handle(*message);
        // A delay of 0.5 seconds and a body of 10,000,000 bytes make 0.5 + 0.5 = 1 second.
        const double seconds = reply.delaySeconds + static_cast<double>(reply.body.size()) / bytesPerSecond;
        // A time-out of zero or less means no limit. The sandbox has already handled the message
        // here, so a request that times out may still have taken effect.
        if (request.timeoutSeconds > 0 && seconds > request.timeoutSeconds)
            return {{.transportError = HttpResponse::timedOut}, request.timeoutSeconds};
        // Status 0 stands for a refused connection. It comes after the time-out test, so a refusal
        // slower than the limit counts as timed out.
        if (reply.status == 0) return {{.transportError = connectionRefused}, seconds};
        return {{reply.status, std::move(reply.body)}, seconds};
    }

    Backend m_backend;
};

class SandboxSocket : public WebSocket {
public:
    SandboxSocket(Backend backend, const HttpRequest& upgrade, WebSockets::Listener listener)
        : m_backend(std::move(backend)), m_events(std::move(listener)) {
        // Both callbacks hold a bare pointer to this socket, so it has to stay at its address and
        // disconnect before it goes.
        const sandbox::Peer peer{[this](const std::string& text) { m_events.Received(text); },
                                 [this] { m_events.Closed("The remote host closed the connection"); }};
        if (const auto message = MessageFor(upgrade, "wss://")) m_number = m_backend->Connect(*message, peer);
        // The number stays empty when the address is foreign or Connect gives none; the listener
        // hears of both as a refused connection.
        if (m_number)
            m_events.Opened();
        else
            m_events.Closed(connectionRefused);
    }

    ~SandboxSocket() override {
        if (m_number) m_backend->Disconnect(*m_number);
    }

    void Send(const std::string& text) override {
        // Without a connection the text is dropped silently.
        if (m_number) m_backend->Receive(*m_number, text);
    }

private:
    Backend m_backend;
    SocketEvents m_events;
    std::optional<int> m_number;
};

class SandboxWebSockets : public WebSockets {
public:
    explicit SandboxWebSockets(Backend backend) : m_backend(std::move(backend)) {}

    std::unique_ptr<WebSocket> Connect(const std::string& url, const std::string& subprotocol,
                                       Listener listener) override {
        const HttpRequest upgrade{.url = url, .headers = {{"Sec-WebSocket-Protocol", subprotocol}}};
        return std::make_unique<SandboxSocket>(m_backend, upgrade, std::move(listener));
    }

private:
    Backend m_backend;
};

void AdvanceEveryFrame(const std::weak_ptr<sandbox::Sandbox>& weak) {
    Application::PostAfter(0, [weak] {
        // The weak pointer keeps this task from prolonging the sandbox's life: once the last owner
        // lets go, the task ends without booking another.
        const Backend backend = weak.lock();
        if (!backend) return;
        // Booked before Advance, so the chain goes on even if Advance throws.
        AdvanceEveryFrame(weak);
        backend->Advance();
    });
}

} // namespace

void RouteNetworkTo(const Backend& backend) {
    Provide<Http, SandboxHttp>(backend);
    Provide<WebSockets, SandboxWebSockets>(backend);
    AdvanceEveryFrame(backend);
}

#pragma once

#include <functional>
#include <memory>
#include <string>

/// One connection. Dropping it closes the socket after what was sent, and silences its listener.
/// It may be dropped from inside that listener.
class WebSocket {
public:
    virtual ~WebSocket() = default;
    /// Only once it is open.
    virtual void Send(const std::string& text) = 0;
};

/// Secure websockets. Certificates are always validated.
class WebSockets {
public:
    /// These run on the main thread, and never inside `Connect` or `Send`.
    struct Listener {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        /// Once: the connection could not be made, or has ended.
        std::function<void(const std::string& reason)> onClosed;
    };

    virtual ~WebSockets() = default;
    [[nodiscard]] virtual std::unique_ptr<WebSocket> Connect(const std::string& url, const std::string& subprotocol,
                                                             Listener listener) = 0;
};

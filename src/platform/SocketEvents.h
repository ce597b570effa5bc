#pragma once

#include "engine/world/Application.h"
#include "platform/WebSockets.h"

/// For an implementation of `WebSocket`: tells the listener on the next frame, unless this is gone by then.
class SocketEvents {
public:
    explicit SocketEvents(WebSockets::Listener listener)
        : m_listener(std::make_shared<WebSockets::Listener>(std::move(listener))) {}

    void Opened() const { Post(&WebSockets::Listener::onOpen); }
    void Received(const std::string& text) const { Post(&WebSockets::Listener::onMessage, text); }
    void Closed(const std::string& reason) const { Post(&WebSockets::Listener::onClosed, reason); }

private:
    template <class Event, class... Arguments>
    void Post(Event event, Arguments... arguments) const {
        Application::Post([weak = std::weak_ptr(m_listener), event, arguments...] {
            if (const auto listener = weak.lock()) Call(*listener.*event, arguments...);
        });
    }

    std::shared_ptr<WebSockets::Listener> m_listener;
};

#pragma once

#include "backend/AWSController.h"
#include "platform/WebSockets.h"

#include <deque>

/// One subscription, and the socket of its current attempt.
struct AWSController::SubscriptionConnection {
    enum class State { Closed, Connecting, Open };

    SubscriptionConnection(std::string data, std::string methodName, std::vector<Callback> listeners);

    void Open(const std::string& url);
    /// Does nothing unless the socket is open.
    void Send(const Json& message);
    void Close();
    /// Tells the server, closes, and ends the retries.
    void Drop();
    void AddListener(Callback listener) { listeners.push_back(std::move(listener)); }
    void InvokeListeners(const Json& response) const;

    std::string id;
    std::string data;
    std::string methodName;
    std::vector<Callback> listeners;
    int errorCount = 0;
    /// The last error said that the credentials had expired.
    bool authError = false;

    State state = State::Closed;
    std::deque<std::string> received;
    std::unique_ptr<WebSocket> socket;
    RoutineHandle routine;
    /// Set by an unsubscription, after which the listeners hear nothing more.
    bool isDropped = false;
};

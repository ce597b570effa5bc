/*
 * Carries one subscription over a WebSocket. The socket's handlers move the state along and queue
 * incoming texts in `received`, Send writes only while the state is Open, and InvokeListeners
 * passes a response on. Close readies the object for another Open, while Drop also silences the
 * listeners and stops the routine.
 */
#include "backend/gateway/SubscriptionConnection.h"

#include "backend/gateway/Envelope.h"
#include "engine/world/Random.h"
#include "platform/Service.h"
#include "shell/support/Tarvel.h"

namespace {

/// Every other character becomes a question mark.
std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them makes "é", the bytes C3
        // A9, one question mark and not two.
        const bool continuesACharacter = (byte & 0xC0) == 0x80;
        if (!continuesACharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

} // namespace

AWSController::SubscriptionConnection::SubscriptionConnection(std::string data, std::string methodName,
                                                              std::vector<Callback> listeners)
    : id(Random::NewGuid()),
      data(std::move(data)),
      methodName(std::move(methodName)),
      listeners(std::move(listeners)) {}

void AWSController::SubscriptionConnection::Open(const std::string& url) {
    // Set before Connect, so that a handler called from within it would have the last word.
    state = State::Connecting;
    // The handlers capture `this`, so the connection must stay at its address for as long as the
    // socket can call them.
    socket =
        Service<WebSockets>().Connect(url, "graphql-ws",
                                      {
                                          .onOpen = [this] { state = State::Open; },
                                          .onMessage = [this](const std::string& text) { received.push_back(text); },
                                          .onClosed = [this](const std::string&) { state = State::Closed; },
                                      });
}

void AWSController::SubscriptionConnection::Send(const Json& message) {
    Tarvel::Log("AWSController||PostWebSocketDataAsync: Data=" + Envelope::Loggable(message), "INFO", "orange");
    if (state == State::Open)
        socket->Send(ToAscii(JsonText(message)));
    else
        Tarvel::Log("AWSController||PostWebSocketDataAsync: socket null or no longer open", "INFO", "red");
}

void AWSController::SubscriptionConnection::Drop() {
    isDropped = true;
    // Must come before Close, after which Send would only log.
    Send({{"type", "stop"}, {"id", id}});
    Close();
    routine.Stop();
}

void AWSController::SubscriptionConnection::Close() {
    socket.reset();
    // Texts still queued from the old socket must not be taken for those of the next attempt.
    received.clear();
    state = State::Closed;
}

// The flag is read again before each call: if the first of three listeners causes a Drop, the
// other two hear nothing. The connection must therefore outlive the loop. A listener added
// meanwhile waits for the next response.
void AWSController::SubscriptionConnection::InvokeListeners(const Json& response) const {
    // A copy, since a listener may subscribe or unsubscribe.
    for (const Callback& listener : std::vector(listeners))
        if (!isDropped) Call(listener, response);
}

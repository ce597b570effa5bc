/*
 * Opens secure web sockets and passes their signals on to a listener. Connect gives out a handle
 * that refers to the Qt socket without owning it, so dropping the handle silences the listener at
 * once while the socket still closes in its own time. A refused address, an error and a
 * disconnection all go through End.
 */
#include "platform/desktop/DesktopWebSockets.h"

#include "platform/SocketEvents.h"

#include <QPointer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

namespace {

constexpr int closingPatienceMilliseconds = 5000;

class DesktopSocket : public WebSocket {
public:
    DesktopSocket(QWebSocket* socket, WebSockets::Listener listener) : m_socket(socket), m_events(std::move(listener)) {
        QObject::connect(socket, &QWebSocket::connected, &m_connections, [this] { m_events.Opened(); });
        QObject::connect(socket, &QWebSocket::textMessageReceived, &m_connections,
                         [this](const QString& text) { m_events.Received(text.toStdString()); });
        QObject::connect(socket, &QWebSocket::disconnected, &m_connections, [this] { End(m_socket->errorString()); });
        QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &m_connections,
                         [this] { End(m_socket->errorString()); });
    }

    ~DesktopSocket() override {
        if (!m_socket) return;
        m_socket->disconnect(&m_connections);
        // Whichever comes first deletes the socket: the end of the closing handshake, or the timer
        // when the peer does not answer. The timer is bound to the socket and dies with it.
        QObject::connect(m_socket, &QWebSocket::disconnected, m_socket, &QObject::deleteLater);
        QTimer::singleShot(closingPatienceMilliseconds, m_socket, &QObject::deleteLater);
        m_socket->close();
    }

    void Send(const std::string& text) override {
        if (m_socket) m_socket->sendTextMessage(QString::fromStdString(text));
    }

    void End(const QString& reason) {
        // An error is often followed by a disconnection. Cutting the connections first lets only
        // one of them report the closing.
        m_socket->disconnect(&m_connections);
        m_events.Closed(reason.toStdString());
    }

private:
    QPointer<QWebSocket> m_socket;
    QObject m_connections;
    SocketEvents m_events;
};

} // namespace

std::unique_ptr<WebSocket> DesktopWebSockets::Connect(const std::string& url, const std::string& subprotocol,
                                                      Listener listener) {
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &m_owner);
    if (m_tls) socket->setSslConfiguration(*m_tls);
    // The handle subscribes before the socket opens, so an early failure is heard too.
    auto handle = std::make_unique<DesktopSocket>(socket, std::move(listener));

    QWebSocketHandshakeOptions options;
    options.setSubprotocols({QString::fromStdString(subprotocol)});
    if (url.starts_with("wss://"))
        socket->open(QUrl::fromEncoded(QByteArray::fromStdString(url)), options);
    else
        handle->End("Only wss:// addresses are opened");
    return handle;
}

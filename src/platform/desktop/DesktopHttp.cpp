/*
 * Sends requests through Qt, either with a callback or by holding up the caller; both ways share
 * `Start`, `ToQt` and `ResponseOf`. `Send` returns an object that watches the reply, posts the
 * finished response to the application and has the callback run from there. `SendBlocking` makes
 * the same exchange on a separate thread and waits for that thread to end.
 */
#include "platform/desktop/DesktopHttp.h"

#include "engine/world/Application.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

using Callback = std::function<void(HttpResponse)>;

QNetworkRequest ToQt(const HttpRequest& request, const std::optional<QSslConfiguration>& tls) {
    // An empty address fails as any other unusable one does, so nothing but HTTPS is ever fetched.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(request.url));
    QNetworkRequest result(url.scheme() == "https" ? url : QUrl());
    if (tls) result.setSslConfiguration(*tls);
    // Set before the caller's headers, so a `Content-Type` among those replaces it.
    if (request.method == "POST") result.setRawHeader("Content-Type", "application/octet-stream");
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // Qt would take the credentials along to whatever host a redirect names.
    if (result.hasRawHeader("Authorization"))
        result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return result;
}

// A 404 gives a status and a body but no transport error, because Qt's code for it is not below
// `ContentAccessDenied` and the status is not below 400. A refused connection has a lower code and
// sets the error text.
HttpResponse ResponseOf(QNetworkReply& reply) {
    HttpResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    // An aborted reply is already closed, so its body stays empty.
    if (reply.isOpen()) response.body = reply.readAll().toStdString();

    // Qt counts an HTTP status of 400 and above as an error too, but numbers those after the connection's own.
    const bool connectionFailed = reply.error() != QNetworkReply::NoError &&
                                  (reply.error() < QNetworkReply::ContentAccessDenied || response.status < 400);
    // Only the timer in `Start` can lead here: `DesktopCall` disconnects before its own abort, so
    // a cancelled call never gets this far.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        response.transportError = HttpResponse::timedOut;
    else if (connectionFailed)
        response.transportError = reply.errorString().toStdString();
    return response;
}

QNetworkReply* Start(QNetworkAccessManager& network, const HttpRequest& request,
                     const std::optional<QSslConfiguration>& tls) {
    QNetworkReply* reply =
        request.method == "GET"
            ? network.get(ToQt(request, tls))
            : network.sendCustomRequest(ToQt(request, tls), QByteArray::fromStdString(request.method),
                                        QByteArray::fromStdString(request.body));
    // The limit covers the whole exchange, not just a silence: 2.5 gives 2500 milliseconds from
    // the start. Aborting emits `finished`, so a time-out takes the same path as a reply. With the
    // reply as its context, the timer does nothing once the reply is gone.
    if (request.timeoutSeconds > 0)
        QTimer::singleShot(static_cast<int>(request.timeoutSeconds * 1000), reply, &QNetworkReply::abort);
    return reply;
}

class DesktopCall : public HttpCall {
public:
    DesktopCall(QNetworkReply* reply, Callback onDone)
        : m_reply(reply), m_onDone(std::make_shared<Callback>(std::move(onDone))) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, &m_connections,
                         [this](qint64 received, qint64 total) {
                             // Qt gives a total of -1 when the length is unknown; the progress
                             // then stays where it was.
                             if (total > 0) m_progress = static_cast<float>(received) / static_cast<float>(total);
                         });
        QObject::connect(reply, &QNetworkReply::finished, &m_connections, [this] {
            // The posted function holds the callback weakly, so dropping the call between the
            // finish and the delivery still silences it.
            Application::Post([response = ResponseOf(*m_reply), weak = std::weak_ptr(m_onDone)] {
                // The lock keeps the callback alive while it runs, even if it drops this very
                // call.
                if (const auto onDone = weak.lock()) Call(*onDone, response);
            });
        });
    }

    ~DesktopCall() override {
        // The network manager owns the reply, so the reply is already gone if the manager was
        // destroyed first.
        if (!m_reply) return;
        // Must come before the abort, which emits `finished` at once and would otherwise post a
        // response.
        m_reply->disconnect(&m_connections);
        m_reply->abort();
        m_reply->deleteLater();
    }

    float Progress() const override { return m_progress; }

private:
    QPointer<QNetworkReply> m_reply;
    QObject m_connections;
    std::shared_ptr<Callback> m_onDone;
    float m_progress = 0;
};

} // namespace

std::unique_ptr<HttpCall> DesktopHttp::Send(HttpRequest request, Callback onDone) {
    // Qt ties the manager to the thread that creates it, so the first `Send` settles which thread
    // the later ones must use.
    if (!m_network) m_network.emplace();
    return std::make_unique<DesktopCall>(Start(*m_network, request, m_tls), std::move(onDone));
}

HttpResponse DesktopHttp::SendBlocking(HttpRequest request) {
    // On a thread of its own: an event loop on the caller's would run game code meanwhile.
    HttpResponse response;
    // The manager, the loop and the reply are created in here because they belong to the thread
    // that runs them. The manager frees the reply when it goes out of scope. Capturing by
    // reference works because `wait` returns only after this function has ended.
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        QNetworkAccessManager network;
        QEventLoop waiting;
        QNetworkReply* reply = Start(network, request, m_tls);
        QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
        waiting.exec();
        response = ResponseOf(*reply);
    }));
    thread->start();
    thread->wait();
    return response;
}

#pragma once

#include "platform/WebSockets.h"
#include "platform/desktop/TrustedCertificates.h"

#include <QObject>

class DesktopWebSockets : public WebSockets {
public:
    std::unique_ptr<WebSocket> Connect(const std::string& url, const std::string& subprotocol,
                                       Listener listener) override;

private:
    const std::optional<QSslConfiguration> m_tls = TrustedCertificates();
    /// Owns the sockets, which outlive their handles while they close.
    QObject m_owner;
};

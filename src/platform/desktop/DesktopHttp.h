#pragma once

#include "platform/Http.h"
#include "platform/desktop/TrustedCertificates.h"

#include <QNetworkAccessManager>

class DesktopHttp : public Http {
public:
    std::unique_ptr<HttpCall> Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;
    HttpResponse SendBlocking(HttpRequest request) override;

private:
    const std::optional<QSslConfiguration> m_tls = TrustedCertificates();
    /// Made on first use, since it loads the TLS library.
    std::optional<QNetworkAccessManager> m_network;
};

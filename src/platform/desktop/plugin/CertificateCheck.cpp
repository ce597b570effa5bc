// The QML module "WebTrust". It is a plugin so that the app need not link the web engine to start.

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QSslCertificate>
#include <QWebEngineCertificateError>

#include <memory>

#include <openssl/x509v3.h>

namespace {

template <class T>
auto Own(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

X509* Decode(const QSslCertificate& certificate) {
    const QByteArray der = certificate.toDer();
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    return d2i_X509(nullptr, &bytes, der.size());
}

void FreeChain(STACK_OF(X509) * chain) {
    sk_X509_pop_free(chain, X509_free);
}

bool ExpectHost(X509_STORE_CTX* check, const QByteArray& host) {
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(check);
    return X509_VERIFY_PARAM_set1_ip_asc(parameters, host.constData()) ||
           X509_VERIFY_PARAM_set1_host(parameters, host.constData(), host.size());
}

} // namespace

/// The web engine has a certificate store of its own, which knows nothing of the configured certificate.
class CertificateCheck : public QObject {
    Q_OBJECT

public:
    /// Whether the refused chain leads to that file's certificate, is in date, and names the page's host.
    Q_INVOKABLE bool verifies(const QWebEngineCertificateError& error, const QString& trustedFile) const {
        const auto trusted = Own(X509_STORE_new(), X509_STORE_free);
        if (trustedFile.isEmpty() || !X509_STORE_load_file(trusted.get(), qUtf8Printable(trustedFile))) return false;

        const auto chain = Own(sk_X509_new_null(), FreeChain);
        for (const QSslCertificate& certificate : error.certificateChain())
            if (X509* decoded = Decode(certificate)) sk_X509_push(chain.get(), decoded);

        X509* leaf = sk_X509_value(chain.get(), 0);
        const auto check = Own(X509_STORE_CTX_new(), X509_STORE_CTX_free);
        return leaf && X509_STORE_CTX_init(check.get(), trusted.get(), leaf, chain.get()) &&
               X509_STORE_CTX_set_purpose(check.get(), X509_PURPOSE_SSL_SERVER) &&
               ExpectHost(check.get(), error.url().host(QUrl::FullyEncoded).toUtf8()) &&
               X509_verify_cert(check.get()) == 1;
    }
};

class WebTrustPlugin : public QQmlExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char* module) override {
        qmlRegisterSingletonType<CertificateCheck>(module, 1, 0, "CertificateCheck",
                                                   [](QQmlEngine*, QJSEngine*) { return new CertificateCheck; });
    }
};

#include "CertificateCheck.moc"

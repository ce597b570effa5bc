/*
 * Builds TLS settings from Qt's defaults, with the configured PEM file's certificates added to the
 * system's.
 */
#include "platform/desktop/TrustedCertificates.h"

#include "core/Files.h"
#include "platform/Configuration.h"

#include <QSslCertificate>

std::optional<QSslConfiguration> TrustedCertificates() {
    const std::string path = Configuration::GetText("backend.trustedCertificate");
    if (path.empty()) return std::nullopt;
    // An unreadable file counts as an empty one, so a wrong path ends in the same exception.
    const auto certificates = QSslCertificate::fromData(QByteArray::fromStdString(Files::Read(path).value_or("")));
    if (certificates.isEmpty())
        throw std::invalid_argument(
            "The configuration value \"backend.trustedCertificate\" must be a PEM file's path.");

    // Naming any certificate stops Qt from looking the system's up on demand.
    static const auto ofTheSystem = QSslConfiguration::systemCaCertificates();
    // This is a copy, so the defaults of the application stay as they are.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(ofTheSystem + certificates);
    return tls;
}

#pragma once

#include <QSslConfiguration>

#include <optional>

/// TLS settings that trust the configured certificate besides the system's; nothing when none is configured.
/// Throws when that file holds no certificate.
std::optional<QSslConfiguration> TrustedCertificates();

#pragma once

#include "core/DateTime.h"
#include "sandbox/wire/Http.h"

#include <optional>

namespace sandbox {

/// The Signature Version 4 that a message claims. It shares no code with the app's signer, so each checks the other.
struct Signature {
    /// Nothing when the headers are missing or malformed, or leave the host or the date unsigned.
    static std::optional<Signature> Of(const HttpMessage& message);

    /// The body is hashed here: the hash that the sender states is not believed.
    bool Fits(const HttpMessage& message, const std::string& secretKey, const std::string& service) const;

    std::string accessKey;
    DateTime signedAt;
    std::string signedHeaders;
    std::string digest;
};

} // namespace sandbox

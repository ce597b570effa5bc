#pragma once

#include "core/DateTime.h"
#include "platform/Http.h"

/// AWS Signature Version 4.
namespace RequestSigner {

struct Request {
    std::string method;
    /// Its path and query are taken as already encoded.
    std::string url;
    std::string body;
    std::string service;
    DateTime utc;
};

struct Keys {
    std::string accessKey;
    std::string secretKey;
};

/// Adds the body's hash, the date, the host unless it is there, and an "Authorization" that covers every header.
void Sign(const Request& request, const Keys& keys, HttpHeaders& headers);

} // namespace RequestSigner

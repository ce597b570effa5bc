#pragma once

#include "backend/legacy/transport/LegacyRequest.h"

namespace TarvelClient {

/// The request that every legacy service sends, through `TarvelRequestHandler`.
class HttpRequest : public LegacyRequest {
public:
    /// `url` is a path under the legacy base, unless it is already an address of the cloud gateway.
    HttpRequest(RequestType requestType, const std::string& url);

    void SetHeaders();
    void Send();
};

struct GetRequest : HttpRequest {
    explicit GetRequest(const std::string& baseURL) : HttpRequest(RequestType::GET, baseURL) {}
};

struct PostRequest : HttpRequest {
    explicit PostRequest(const std::string& baseURL) : HttpRequest(RequestType::POST, baseURL) {}
};

} // namespace TarvelClient

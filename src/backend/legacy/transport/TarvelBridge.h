#pragma once

#include "backend/legacy/transport/HttpRequestOld.h"
#include "backend/legacy/transport/LegacySender.h"

namespace TarvelClient {

/// The older sender. It stamps a request when sending it, and uses the client-wide token.
class TarvelBridge : public LegacySender<TarvelBridge> {
public:
    void SendRequest(const std::shared_ptr<HttpRequestOld>& request);
};

} // namespace TarvelClient

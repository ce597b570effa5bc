/*
 * Runs the shared exchange as a routine of a scene-bound sender.
 */
#pragma once

#include "backend/legacy/transport/HttpRequest.h"
#include "backend/legacy/transport/LegacySender.h"

namespace TarvelClient {

class TarvelRequestHandler : public LegacySender<TarvelRequestHandler> {
public:
    void SendRequest(const HttpRequest& request) {
        // The routine can outlast this call, so it works on its own copy, and the reply goes to
        // that copy.
        StartRoutine(ExchangeLegacyRequest(std::make_shared<HttpRequest>(request)));
    }
};

} // namespace TarvelClient

#pragma once

#include "backend/legacy/transport/LegacyRequest.h"
#include "shell/bases/MonoManager.h"

namespace TarvelClient {

/// Sends the request and delivers its reply, a failure or, after 20 seconds, a time-out.
Routine ExchangeLegacyRequest(std::shared_ptr<LegacyRequest> request);

/// A sender lives with the scene, and is made on first use.
template <class T>
class LegacySender : public MonoManager<T> {
public:
    static Weak<T> Instance() {
        MonoManager<T>::Create();
        return MonoManager<T>::Instance();
    }
};

} // namespace TarvelClient

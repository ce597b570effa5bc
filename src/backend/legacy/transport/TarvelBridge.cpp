/*
 * Stamps an older-style request, runs the shared exchange for it and then finishes it.
 */
#include "backend/legacy/transport/TarvelBridge.h"

#include "backend/legacy/TarvelFacade.h"

namespace TarvelClient {

void TarvelBridge::SendRequest(const std::shared_ptr<HttpRequestOld>& request) {
    request->SetHeader("X-Tarvel-Timestamp", LegacyRequest::CurrentTimestamp());
    if (request->IsUserRequired()) request->SetHeader("X-Tarvel-Token", Tarvel::GetUserToken());
    StartRoutine([request]() -> Routine {
        co_await ExchangeLegacyRequest(request);
        // Runs after the reply, error or time-out has been delivered to the request.
        request->Finish();
    });
}

} // namespace TarvelClient

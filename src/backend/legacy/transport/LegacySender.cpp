/*
 * Sends a legacy request through the HTTP service as a coroutine, waits for the reply or the
 * deadline, and delivers exactly one outcome to the request.
 */
#include "backend/legacy/transport/LegacySender.h"

#include "backend/legacy/TarvelConstants.h"
#include "engine/world/Time.h"
#include "platform/Service.h"
#include "shell/support/Tarvel.h"

namespace TarvelClient {
namespace {

TarvelCallbackReturn ReplyOf(const HttpResponse& response) {
    if (response.Succeeded()) return TarvelCallbackReturn::FromBody(response.body);
    // An empty transport error means the server did answer, so the status becomes the text, such
    // as "HTTP 503".
    return TarvelCallbackReturn::Error(response.transportError.empty() ? Format("HTTP {0}", response.status)
                                                                       : response.transportError);
}

} // namespace

Routine ExchangeLegacyRequest(std::shared_ptr<LegacyRequest> request) {
    Tarvel::Log(request->GetCompleteURL());
    Tarvel::Log("Sending...");
    // The constant is in milliseconds and the clock in seconds, so 20000 adds 20.
    const double deadline = Time::RealElapsed() + TarvelConstants::RequestTimeout / 1000.0;
    const Pending<HttpResponse> pending;
    const auto call = Service<Http>().Send(request->ToWire(), pending);
    co_await Until([&] { return pending.IsDone() || Time::RealElapsed() > deadline; });
    // A reply that is there by now wins, even if the deadline has passed as well.
    if (pending.IsDone())
        request->Deliver(ReplyOf(co_await pending));
    else
        request->Deliver(TarvelCallbackReturn::Timeout());
}

} // namespace TarvelClient

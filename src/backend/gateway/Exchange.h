#pragma once

#include "engine/Routine.h"
#include "platform/Http.h"
#include "platform/Service.h"

/// Sends the request and waits for its outcome. Stopping the routine cancels it. Every caller awaits it at once, with
/// a `response` of its own frame.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
inline Routine Exchange(HttpRequest request, HttpResponse& response) {
    Pending<HttpResponse> pending;
    const auto call = Service<Http>().Send(std::move(request), pending);
    response = co_await pending;
}

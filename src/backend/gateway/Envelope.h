#pragma once

#include "core/Json.h"
#include "platform/Http.h"

/// How each outcome becomes the one object that a caller of the gateway receives.
namespace Envelope {

/// Reads as an `ErrorResponseModel`. Either code may be null.
Json Failure(Json errorCode, Json networkErrorCode = nullptr);

/// `body` is the response's body, parsed.
Json OfRest(const HttpResponse& response, Json body);
Json OfQuery(const HttpResponse& response, Json body);

/// A parsed body as text for the log. One that is not JSON could not be blanked, and is left out.
std::string Loggable(const Json& body);

} // namespace Envelope

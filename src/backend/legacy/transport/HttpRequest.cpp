/*
 * Gives a legacy request its full address, sets its headers and hands it to the shared
 * TarvelRequestHandler. Fields, callback and the user mark have to be set before Send.
 */
#include "backend/legacy/transport/HttpRequest.h"

#include "backend/legacy/ServerTools.h"
#include "backend/legacy/transport/TarvelRequestHandler.h"
#include "core/Text.h"
#include "shell/support/Tarvel.h"

namespace TarvelClient {

// The marker is looked for anywhere in the text, so a path that contained "execute-api" would not
// get the legacy base.
HttpRequest::HttpRequest(RequestType requestType, const std::string& url)
    : LegacyRequest(requestType, Text::Contains(url, "execute-api") ? url : ServerTools::GetCompleteURL(url)) {
    Tarvel::Log("HttpRequest URL: " + GetBaseURL());
}

void HttpRequest::SetHeaders() {
    // A missing user is logged and does not stop the request, which then goes out without a token.
    if (!SetHeadersOfCurrentUser()) Tarvel::Log("HttpRequest::SetHeaders -- Tarvel.CurrentUser IS NULL", "ERR", "NONE");
}

void HttpRequest::Send() {
    // Headers are set at sending, so the token is that of the user current now, not when the
    // request was made.
    SetHeaders();
    TarvelRequestHandler::Instance()->SendRequest(*this);
}

} // namespace TarvelClient

/*
 * Performs a request on the calling thread, blocking it, and turns the outcome into one reply.
 * SendThread builds and sends the wire request, and RequestCallback sorts the response into
 * success, server error, time-out or transport failure. Each of these ends in
 * InvokeCustomCallback, which stores the reply as text on the request and posts the caller's
 * callback instead of running it inside the blocking call.
 */
#include "backend/legacy/transport/TarvelWebRequest.h"

#include "backend/legacy/ServerTools.h"
#include "backend/legacy/TarvelConstants.h"
#include "engine/world/Application.h"
#include "platform/Service.h"
#include "shell/support/Tarvel.h"

#include <map>

namespace TarvelClient {
namespace {

// Names a status for the failure text: 404 gives "NotFound", while a code outside the table, such
// as 418, comes back as its digits.
std::string StatusName(int status) {
    static const std::map<int, std::string> names{{400, "BadRequest"},
                                                  {401, "Unauthorized"},
                                                  {402, "PaymentRequired"},
                                                  {403, "Forbidden"},
                                                  {404, "NotFound"},
                                                  {405, "MethodNotAllowed"},
                                                  {406, "NotAcceptable"},
                                                  {408, "RequestTimeout"},
                                                  {409, "Conflict"},
                                                  {410, "Gone"},
                                                  {411, "LengthRequired"},
                                                  {412, "PreconditionFailed"},
                                                  {415, "UnsupportedMediaType"},
                                                  {429, "TooManyRequests"},
                                                  {500, "InternalServerError"},
                                                  {501, "NotImplemented"},
                                                  {502, "BadGateway"},
                                                  {503, "ServiceUnavailable"},
                                                  {504, "GatewayTimeout"}};
    return names.contains(status) ? names.at(status) : std::to_string(status);
}

} // namespace

// The tag keeps the URL as the caller passed it, before completion, for use in failure texts.
TarvelWebRequest::TarvelWebRequest(RequestType requestType, const std::string& url)
    : LegacyRequest(requestType, ServerTools::GetCompleteURL(url)), m_responseTag(url) {}

void TarvelWebRequest::SendThread() {
    Tarvel::Log("TarvelWebRequest.Send - " + GetCompleteURL());
    // Must come before ToWire: the wire request is a separate value, so headers set later would
    // not be in it.
    SetHeaders();
    ::HttpRequest wire = ToWire();
    wire.timeoutSeconds = TarvelConstants::RequestTimeout / 1000.0;
    RequestCallback(Service<Http>().SendBlocking(wire));
}

void TarvelWebRequest::RequestCallback(const HttpResponse& response) {
    // Set before the outcome is sorted, so the code can already be read when a callback runs.
    m_responseCode = response.status;
    if (response.Succeeded()) {
        // Only the log gets the stripped copy; the success callback receives the body as it came.
        Tarvel::Log("TarvelWebRequest.RequestCallback - Response: " +
                    JsonText(WithoutSecrets(ParseJson(response.body))));
        SuccessCallback(response.body);
    } else if (response.transportError.empty()) {
        // Without a transport error the server itself refused: a 503 for "shop" gives
        // "ServiceUnavailable tag=shop response=server_error".
        FailureCallback(StatusName(response.status) + " tag=" + m_responseTag + " response=server_error");
    } else if (response.transportError == HttpResponse::timedOut) {
        Tarvel::Log("TarvelWebRequest.RequestCallback - Calling TIMEOUT callback");
        TimeoutCallback();
    } else if (GetRequestType() == RequestType::POST && response.status == 0) {
        // A POST that got no status is told apart by this text alone; the remaining transport
        // failures read "Response error".
        FailureCallback("Request error");
    } else {
        Tarvel::Log("TarvelWebRequest.RequestCallback - Calling FAILURE callback");
        FailureCallback("Response error");
    }
}

void TarvelWebRequest::InvokeCustomCallback(TarvelCallbackReturn reply) {
    // The text is made before the URL is set on the reply.
    SetReturn(JsonText(reply.Entries()));
    reply.SetURL(GetBaseURL());
    // The posted task owns copies of the callback and the reply, so it does not need this request
    // to exist when it runs.
    if (GetCallback()) Application::Post([callback = GetCallback(), reply] { callback(reply); });
}

} // namespace TarvelClient

#include "backend/gateway/Envelope.h"

namespace {

bool IsBlank(const Json& value) {
    return value.is_null() || (value.is_object() && value.empty());
}

} // namespace

Json Envelope::Failure(Json errorCode, Json networkErrorCode) {
    return {{"status", false},
            {"errorCode", std::move(errorCode)},
            {"networkErrorCode", std::move(networkErrorCode)},
            {"data", nullptr}};
}

Json Envelope::OfRest(const HttpResponse& response, Json body) {
    const std::string code = std::to_string(response.status);
    if (!response.transportError.empty()) return Failure(response.transportError, code);
    if (!body.is_object()) return Failure(code, code);
    if (response.Succeeded()) return body;

    if (IsBlank(Member(body, "status"))) body["status"] = "false";
    if (IsBlank(Member(body, "errorCode"))) body["errorCode"] = code;
    body["networkErrorCode"] = code;
    return body;
}

Json Envelope::OfQuery(const HttpResponse& response, Json body) {
    if (!response.Succeeded() || !body.is_object()) return OfRest(response, std::move(body));
    if (IsBlank(Member(body, "data")))
        return body.contains("errors") ? Failure(JsonText(body["errors"]), "-1") : Failure(nullptr);
    body["status"] = true;
    return body;
}

std::string Envelope::Loggable(const Json& body) {
    return body.is_null() ? "(not JSON)" : JsonText(WithoutSecrets(body));
}

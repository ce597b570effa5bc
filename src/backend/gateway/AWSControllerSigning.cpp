#include "backend/AWSController.h"

#include "backend/gateway/Exchange.h"
#include "backend/gateway/RequestSigner.h"
#include "core/Model.h"
#include "engine/world/Clock.h"

namespace {

constexpr double serverTimeTimeout = 10;

std::optional<DateTime> ReadServerTime(const HttpResponse& response) {
    const Json reply = ParseJson(response.body);
    const Json& items = Member(reply, "items");
    if (!response.Succeeded() || !items.is_array() || items.empty()) return std::nullopt;
    return DateTime::Parse(FromJson<std::string>(Member(items.front(), "now")));
}

} // namespace

Routine AWSController::GetServerTime(TimeCallback callback) {
    HttpResponse response;
    co_await Exchange({.url = GetApiMethodUrl("util", "param=servertime", false), .timeoutSeconds = serverTimeTimeout},
                      response);
    Call(callback, ReadServerTime(response).value_or(Clock::UtcNow()));
}

// Awaited at once by its callers, whose headers outlive it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine AWSController::AddCredentialHeaders(Method method, std::string uri, std::string extra, HttpHeaders& headers) {
    DateTime now = Clock::UtcNow();
    co_await GetServerTime([&now](DateTime serverTime) { now = serverTime; });
    co_await RefreshLogin(now, false);

    const bool isGet = method == Method::GET;
    const bool isGraph = method == Method::QUERY || method == Method::SUBSCRIPTION;
    RequestSigner::Sign({isGet ? "GET" : "POST", uri, isGet ? "" : extra, isGraph ? "appsync" : "execute-api", now},
                        {accessKey, secretKey}, headers);
    headers.emplace_back("X-Amz-Security-Token", token);
    // The HTTP client sets the host itself; a subscription sends its headers as data.
    if (method != Method::SUBSCRIPTION)
        std::erase_if(headers, [](const auto& header) { return header.first == "Host"; });
}

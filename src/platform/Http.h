#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    /// Sent exactly as given: nothing is escaped or unescaped.
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// Real time; 0 for no limit.
    double timeoutSeconds = 0;
};

struct HttpResponse {
    static constexpr const char* timedOut = "Request timeout";

    /// 0 when no reply arrived.
    int status = 0;
    std::string body;
    /// Why no whole reply arrived: no connection, a refused certificate, a time-out. Empty for any HTTP status.
    std::string transportError;

    bool Succeeded() const { return transportError.empty() && status < 400; }
};

/// A request under way. Dropping it cancels the request, and its callback is then never called.
class HttpCall {
public:
    virtual ~HttpCall() = default;
    /// Of the download, from 0 to 1.
    virtual float Progress() const = 0;
};

/// HTTPS. Certificates are always validated. In a routine:
///
///     Pending<HttpResponse> pending;
///     const auto call = Service<Http>().Send(request, pending);
///     const HttpResponse response = co_await pending;
class Http {
public:
    virtual ~Http() = default;

    /// The callback runs once, on the main thread, and never inside `Send`.
    [[nodiscard]] virtual std::unique_ptr<HttpCall> Send(HttpRequest request,
                                                         std::function<void(HttpResponse)> onDone) = 0;
    /// Holds up the calling thread, which may be any. No game code runs meanwhile.
    virtual HttpResponse SendBlocking(HttpRequest request) = 0;
};

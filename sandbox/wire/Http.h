#pragma once

#include "core/Json.h"

#include <vector>

namespace sandbox {

inline constexpr std::string_view apiPrefix = "/prod/";

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct HttpMessage {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    Pairs headers;
    std::string body;

    /// In any letter case. Empty when absent.
    std::string Header(std::string_view name) const;
};

struct HttpReply {
    static HttpReply Of(const Json& body, int status = 200) { return {status, "application/json", JsonText(body)}; }

    /// 0 drops the connection without a reply.
    int status = 200;
    std::string contentType;
    std::string body;
    /// How long the transport holds it back.
    double delaySeconds = 0;
};

std::string_view PathOf(std::string_view target);
/// Still escaped, in the order given.
Pairs QueryOf(std::string_view target);

} // namespace sandbox

#pragma once

#include "core/Json.h"

#include <stdexcept>

namespace sandbox {

/// Thrown to refuse a request. Whatever the request had changed is undone.
struct Refusal : std::runtime_error {
    /// {"status": false, "errorCode": ...}
    explicit Refusal(const std::string& errorCode, int httpStatus = 400)
        : Refusal(httpStatus, {{"status", false}, {"errorCode", errorCode}}) {}
    /// For a refusal with a shape of its own.
    Refusal(int httpStatus, Json body) : runtime_error(JsonText(body)), httpStatus(httpStatus), body(std::move(body)) {}

    int httpStatus;
    Json body;
};

} // namespace sandbox

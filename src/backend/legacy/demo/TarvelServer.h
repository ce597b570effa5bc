#pragma once

#include "shell/bases/MonoManager.h"

/// Tracks one pending legacy request by its tag. The app never makes one.
class TarvelServer : public MonoManager<TarvelServer> {
public:
    enum class REQUEST_TAG { NO_REQUEST, TIMEOUT_REQUEST, FACEBOOK_LOGIN_REQUEST };

    bool IsRequestEmpty() const;
    bool IsRequestTimeout() const { return m_currentRequest == REQUEST_TAG::TIMEOUT_REQUEST; }
    /// Only logs: the tag is not recorded.
    void SendRequest(REQUEST_TAG p_tag) const;
    void TimeoutRequest();
    void ResetRequestTag();

    void FacebookLogin() {}
    void SuccessRequest() {}
    void FailedRequest() {}

private:
    REQUEST_TAG m_currentRequest = REQUEST_TAG::NO_REQUEST;
};

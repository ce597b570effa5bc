#pragma once

#include "backend/legacy/transport/LegacyRequest.h"

namespace TarvelClient {

/// A request that sends itself, holding up its thread. Its callback runs on the main thread all the same.
class TarvelWebRequest : public LegacyRequest {
public:
    TarvelWebRequest(RequestType requestType, const std::string& url);

    void SetHeaders() { SetHeadersOfCurrentUser(); }
    /// Guests send nothing extra.
    void LoginAsGuest() {}
    /// The exchange is `SendThread`.
    void Send() {}
    void SendThread();
    /// 0 until a reply arrives.
    int GetResponseCode() const { return m_responseCode; }

    void SuccessCallback(std::string_view response) { InvokeCustomCallback(TarvelCallbackReturn::FromBody(response)); }
    void FailureCallback(const std::string& response) { InvokeCustomCallback(TarvelCallbackReturn::Error(response)); }
    void TimeoutCallback() { InvokeCustomCallback(TarvelCallbackReturn::Timeout()); }

private:
    void RequestCallback(const HttpResponse& response);
    void InvokeCustomCallback(TarvelCallbackReturn reply);

    int m_responseCode = 0;
    std::string m_responseTag;
};

} // namespace TarvelClient

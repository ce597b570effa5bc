#pragma once

#include "backend/legacy/ServerTools.h"
#include "backend/legacy/transport/LegacyRequest.h"

namespace TarvelClient {

/// The request of `TarvelBridge`, whose owner can watch its progress.
class HttpRequestOld : public LegacyRequest {
public:
    HttpRequestOld(RequestType requestType, const std::string& url)
        : LegacyRequest(requestType, ServerTools::GetCompleteURL(url)) {}

    /// Here the key is escaped too.
    void AddData(const std::string& key, const FormatArgument& value) {
        LegacyRequest::AddData(FormEscape(key), value);
    }
    const std::string& GetFormData() const { return GetFormDataBytes(); }

    int GetRequestID() const { return m_requestID; }
    void SetRequestID(int requestID) { m_requestID = requestID; }
    bool IsRunning() const { return m_isRunning; }
    void SetRunning(bool running) { m_isRunning = running; }
    bool IsDone() const { return m_isDoneRunning; }
    void Finish() {
        m_isRunning = false;
        m_isDoneRunning = true;
    }
    /// Only a mark for the owner: the request goes on.
    void Cancel() { m_isCanceled = true; }
    bool IsCanceled() const { return m_isCanceled; }

private:
    int m_requestID = 0;
    bool m_isRunning = false;
    bool m_isDoneRunning = false;
    bool m_isCanceled = false;
};

} // namespace TarvelClient

#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "core/Format.h"
#include "platform/Http.h"

namespace TarvelClient {

enum class RequestType { GET = 1, POST = 2 };

/// What the requests of the three senders share: an address, form fields, two headers and a callback.
class LegacyRequest {
public:
    /// Every field ends in "&", the last one too. The key travels unescaped.
    void AddData(const std::string& key, const FormatArgument& value);
    void RequireUser() { m_isUserRequired = true; }
    void SetCallback(Callback callback) { m_callbacks = std::move(callback); }
    void SetReturn(std::string text) { m_return = std::move(text); }
    void SetHeader(const std::string& key, const FormatArgument& value);

    RequestType GetRequestType() const { return m_requestType; }
    const std::string& GetBaseURL() const { return m_baseURL; }
    std::string GetCompleteURL() const;
    const std::string& GetFormDataBytes() const { return m_formData; }
    const HttpHeaders& GetHeaders() const { return m_headers; }
    const Callback& GetCallback() const { return m_callbacks; }
    const std::string& GetReturn() const { return m_return; }
    /// When it was made.
    const std::string& GetTimestamp() const { return m_timestamp; }
    bool IsUserRequired() const { return m_isUserRequired; }

    ::HttpRequest ToWire() const;
    /// Keeps the reply and calls back. An exception in the callback ends only that call.
    void Deliver(const TarvelCallbackReturn& reply);

    static std::string CurrentTimestamp();

protected:
    LegacyRequest(RequestType requestType, std::string baseURL);

    static std::string FormEscape(std::string_view text);
    /// False when the request requires a user and there is none.
    bool SetHeadersOfCurrentUser();

private:
    RequestType m_requestType;
    std::string m_baseURL;
    Callback m_callbacks;
    HttpHeaders m_headers;
    std::string m_formData;
    bool m_isUserRequired = false;
    std::string m_return = "{}";
    std::string m_timestamp = CurrentTimestamp();
};

} // namespace TarvelClient

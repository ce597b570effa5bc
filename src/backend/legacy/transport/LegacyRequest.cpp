/*
 * Holds what a legacy request gathers before it is sent and what it does with the reply. AddData
 * builds one encoded string, which serves as the query of a GET or the body of a POST. ToWire
 * copies address, headers and body into the platform's request, so fields and headers must be
 * complete by then. Deliver stores the reply and passes it to the callback.
 */
#include "backend/legacy/transport/LegacyRequest.h"

#include "backend/legacy/TarvelFacade.h"
#include "core/Encoding.h"
#include "core/Text.h"
#include "engine/world/Clock.h"

namespace TarvelClient {

LegacyRequest::LegacyRequest(RequestType requestType, std::string baseURL)
    : m_requestType(requestType), m_baseURL(std::move(baseURL)) {}

std::string LegacyRequest::CurrentTimestamp() {
    return Clock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss");
}

std::string LegacyRequest::FormEscape(std::string_view text) {
    // Form encoding writes a space as "+": "a b" is first a%20b, then a+b.
    return Text::Replace(Encoding::EscapeUrl(text), "%20", "+");
}

void LegacyRequest::AddData(const std::string& key, const FormatArgument& value) {
    m_formData += key + "=" + FormEscape(ToText(value)) + "&";
}

void LegacyRequest::SetHeader(const std::string& key, const FormatArgument& value) {
    // Removes an earlier header of exactly this name, so setting one twice replaces it and does
    // not send both.
    std::erase_if(m_headers, [&key](const auto& header) { return header.first == key; });
    m_headers.emplace_back(key, ToText(value));
}

bool LegacyRequest::SetHeadersOfCurrentUser() {
    // Replaces the whole list, so a header added with SetHeader before this call is lost.
    m_headers = {{"X-Tarvel-Timestamp", m_timestamp}};
    if (m_isUserRequired && Tarvel::CurrentUser) SetHeader("X-Tarvel-Token", Tarvel::CurrentUser->GetToken());
    return !m_isUserRequired || Tarvel::CurrentUser;
}

std::string LegacyRequest::GetCompleteURL() const {
    // The final "&" stays: a GET with id 7 ends in ?id=7&. The base must not contain a "?" of its
    // own, since one is added here.
    return m_requestType == RequestType::GET && !m_formData.empty() ? m_baseURL + "?" + m_formData : m_baseURL;
}

::HttpRequest LegacyRequest::ToWire() const {
    ::HttpRequest wire{.method = EnumName(m_requestType), .url = GetCompleteURL(), .headers = m_headers};
    if (m_requestType == RequestType::POST) {
        wire.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        wire.body = m_formData;
    }
    return wire;
}

void LegacyRequest::Deliver(const TarvelCallbackReturn& reply) {
    // Stored before the callback runs, so the callback can already read it through GetReturn. The
    // stored text is the full reply; secrets are taken out just for the log.
    m_return = JsonText(reply.Entries());
    if (!m_callbacks) return;
    Tarvel::Log(JsonText(WithoutSecrets(reply.Entries())));
    Diagnostics::Contain([&] { m_callbacks(reply); });
}

} // namespace TarvelClient

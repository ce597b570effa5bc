/*
 * Keeps the tag of a pending request and logs what happens to it, without any network call.
 * TimeoutRequest marks the request as timed out, and ResetRequestTag clears the tag again.
 */
#include "backend/legacy/demo/TarvelServer.h"

#include "core/Format.h"
#include "shell/support/DUtil.h"

bool TarvelServer::IsRequestEmpty() const {
    // A timed-out request still counts as pending, so after TimeoutRequest the answer is false,
    // with an error logged at each call, until ResetRequestTag.
    if (m_currentRequest == REQUEST_TAG::NO_REQUEST) return true;
    DUtil::LogError("Current Request processing:" + EnumName(m_currentRequest));
    return false;
}

void TarvelServer::SendRequest(REQUEST_TAG p_tag) const {
    DUtil::Log("SEND REQUEST: " + EnumName(p_tag));
    DUtil::Log("Is Request Empty?" + ToText(IsRequestEmpty()));
}

void TarvelServer::TimeoutRequest() {
    DUtil::LogError("Current Request TIMEOUT" + EnumName(m_currentRequest));
    m_currentRequest = REQUEST_TAG::TIMEOUT_REQUEST;
}

void TarvelServer::ResetRequestTag() {
    DUtil::Log("Current Request is " + EnumName(m_currentRequest) + " will RESET");
    m_currentRequest = REQUEST_TAG::NO_REQUEST;
}

#pragma once

#include "backend/gateway/RequestSigner.h"
#include "core/Model.h"

/// A client of the backend without the app around it, for sending what the app never would.
class SigningClient {
public:
    using Transport = std::function<HttpResponse(const HttpRequest&)>;

    /// Gets an identity and credentials of its own.
    SigningClient(std::string origin, Transport send)
        : m_origin(std::move(origin)),
          m_send(std::move(send)),
          m_identity(AskPool("GetId", {{"IdentityPoolId", "pool"}})) {
        Renew();
    }

    /// Fresh credentials for the same identity, as the app asks for once its own have expired.
    void Renew() { m_credentials = AskPool("GetCredentialsForIdentity", m_identity).at("Credentials"); }

    HttpRequest Signed(const std::string& method, const std::string& target, const std::string& body, DateTime utc,
                       const std::string& service = "execute-api") const {
        HttpRequest request{method, m_origin + target, {{"content-type", "application/json"}}, body};
        RequestSigner::Sign({method, request.url, body, service, utc},
                            {m_credentials["AccessKeyId"], m_credentials["SecretKey"]}, request.headers);
        request.headers.emplace_back("X-Amz-Security-Token", m_credentials["SessionToken"]);
        return request;
    }

private:
    Json AskPool(const std::string& operation, const Json& body) const {
        const HttpHeaders headers{{"X-Amz-Target", "AWSCognitoIdentityService." + operation}};
        return ParseJson(m_send({"POST", m_origin + "/identity", headers, JsonText(body)}).body);
    }

    std::string m_origin;
    Transport m_send;
    Json m_identity;
    Json m_credentials;
};

#pragma once

#include "core/Json.h"
#include "engine/Routine.h"

#include <map>

struct IdentityPoolResult {
    enum class Outcome { Received, TransportFailure, NotAuthorized, OtherFailure };

    Outcome outcome = Outcome::OtherFailure;
    std::string error;
    std::string accessKey;
    std::string secretKey;
    std::string sessionToken;
};

/// Fetches temporary credentials from an identity pool: a guest's, or those of the logins that it was given.
class IdentityPoolClient {
public:
    IdentityPoolClient(std::string endpoint, std::string poolId);

    /// Forgets the identity and the logins.
    void Clear();
    void AddLogin(const std::string& provider, const std::string& idToken);
    /// Always asks the service. If the client is cleared meanwhile, the result is the new identity's.
    Routine Fetch(IdentityPoolResult& result);

private:
    struct Identity {
        std::string id;
        std::map<std::string, std::string> logins;
    };

    Routine FetchFor(std::shared_ptr<Identity> identity, IdentityPoolResult& result) const;
    /// Leaves `reply` null, and says why in `result`, when the call fails.
    Routine Ask(std::string operation, Json body, std::shared_ptr<const Identity> identity, Json& reply,
                IdentityPoolResult& result) const;

    std::string m_endpoint;
    std::string m_poolId;
    std::shared_ptr<Identity> m_identity = std::make_shared<Identity>();
};

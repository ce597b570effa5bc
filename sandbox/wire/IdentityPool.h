#pragma once

#include "sandbox/wire/Http.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// Who a client is to the pool, and the player that it has signed in as.
struct Identity {
    static constexpr auto storedAs = "identity";
    std::string playerId;
    JSON_FIELDS(playerId)
};

/// Hands out identities and temporary credentials, and checks what was signed with them.
/// The credentials live in memory only: after a restart a client is refused once, and renews them.
class IdentityPool {
public:
    static constexpr auto expiredToken = "ExpiredTokenException";

    explicit IdentityPool(World& world) : m_world(world) {}

    /// "GetId" or "GetCredentialsForIdentity"; empty for a message that is not for the pool.
    static std::string OperationOf(const HttpMessage& message);
    HttpReply Answer(const HttpMessage& message);

    /// The identity that signed the message, or a `Refusal` with 403. Empty while unsigned messages are accepted.
    std::string Authenticate(const HttpMessage& message, const std::string& service) const;

    /// "expire" those handed out, "refuse" new ones, make them "optional", or "accept" as usual.
    void Stage(const std::string& order);

private:
    struct Credentials {
        std::string identity;
        std::string secretKey;
        std::string sessionToken;
        DateTime expiry;
    };

    Json IssueIdentity();
    Json IssueCredentials(const std::string& identity);

    World& m_world;
    std::map<std::string, Credentials> m_byAccessKey;
    bool m_refusing = false;
    bool m_acceptingUnsigned = false;
};

} // namespace sandbox

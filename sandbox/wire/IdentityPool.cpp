/*
 * Plays the identity pool that clients sign in to, and checks the requests they sign afterwards.
 * Answer serves GetId, which enters a new identity in the world, and then
 * GetCredentialsForIdentity, which needs that identity and files fresh keys by access key.
 * Authenticate finds those keys again through the signature of a message. Stage changes how both
 * behave.
 */
#include "sandbox/wire/IdentityPool.h"

#include "core/Encoding.h"
#include "sandbox/wire/Signature.h"
#include "sandbox/world/Refusal.h"

#include <openssl/rand.h>

namespace sandbox {
namespace {

constexpr std::string_view targetPrefix = "AWSCognitoIdentityService.";
constexpr double lifetimeHours = 1;
constexpr double toleratedSkewMinutes = 5;

/// Not from the world's dice: signing in must not change what is dealt, nor a seed give the keys away.
std::string RandomBytes(int count) {
    // RAND_bytes reports success with 1 alone. Without the check, a failure would hand out keys
    // made of zero bytes.
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("The system has no random numbers.");
    return bytes;
}

Refusal PoolError(const std::string& type, const std::string& message) {
    return {400, {{"__type", type}, {"message", message}}};
}

} // namespace

std::string IdentityPool::OperationOf(const HttpMessage& message) {
    const std::string target = message.Header("X-Amz-Target");
    return target.starts_with(targetPrefix) ? target.substr(targetPrefix.size()) : "";
}

HttpReply IdentityPool::Answer(const HttpMessage& message) {
    const std::string operation = OperationOf(message);
    const Json body = ParseJson(message.body);
    // Comes before the choice of operation, so a refusing pool turns down both. Authenticate does
    // not look at this flag, so credentials already handed out go on working.
    if (m_refusing) throw PoolError("NotAuthorizedException", "The pool refuses this identity.");

    Json reply;
    if (operation == "GetId" && Member(body, "IdentityPoolId").is_string())
        reply = IssueIdentity();
    else if (operation == "GetCredentialsForIdentity")
        reply = IssueCredentials(FromJson<std::string>(Member(body, "IdentityId")));
    else
        throw PoolError("InvalidParameterException", "The pool does not understand this request.");
    return {200, "application/x-amz-json-1.1", JsonText(reply)};
}

Json IdentityPool::IssueIdentity() {
    const std::string identity = "us-east-1:" + Encoding::ToHex(RandomBytes(16));
    // IssueCredentials looks the identity up in the world, so it has to be entered here first.
    m_world.State<Identity>(identity);
    return {{"IdentityId", identity}};
}

Json IdentityPool::IssueCredentials(const std::string& identity) {
    if (!m_world.Find<Identity>(identity)) throw PoolError("NotAuthorizedException", "There is no such identity.");
    const std::string accessKey = "SANDBOX" + Text::ToUpper(Encoding::ToHex(RandomBytes(8)));
    const Credentials credentials{identity, Encoding::ToBase64(RandomBytes(30)), Encoding::ToBase64(RandomBytes(64)),
                                  m_world.Now().AddHours(lifetimeHours)};
    // Filed under a new key each time, so a renewal leaves the identity's earlier credentials
    // valid until they expire.
    m_byAccessKey[accessKey] = credentials;
    return {{"IdentityId", identity},
            {"Credentials",
             {{"AccessKeyId", accessKey},
              {"SecretKey", credentials.secretKey},
              {"SessionToken", credentials.sessionToken},
              {"Expiration", credentials.expiry.ToUnixMilliseconds() / 1000}}}};
}

std::string IdentityPool::Authenticate(const HttpMessage& message, const std::string& service) const {
    const auto signature = Signature::Of(message);
    // Even while unsigned messages are accepted, one with a readable signature goes through all
    // the checks below.
    if (!signature && m_acceptingUnsigned) return {};
    if (!signature) throw Refusal("MissingAuthenticationTokenException", 403);

    const auto known = m_byAccessKey.find(signature->accessKey);
    // An unknown key gets the same answer as an expired one. That is how clearing the map in Stage
    // makes every client's credentials look expired.
    if (known == m_byAccessKey.end() || known->second.expiry <= m_world.Now()) throw Refusal(expiredToken, 403);
    const Credentials& credentials = known->second;
    if (message.Header("X-Amz-Security-Token") != credentials.sessionToken)
        throw Refusal("UnrecognizedClientException", 403);
    // The difference counts in both directions: a clock 5 minutes ahead or behind still passes, 6
    // minutes does not.
    if (std::abs((signature->signedAt - m_world.Now()).TotalMinutes()) > toleratedSkewMinutes)
        throw Refusal("RequestTimeTooSkewed", 403);
    if (!signature->Fits(message, credentials.secretKey, service)) throw Refusal("InvalidSignatureException", 403);
    return credentials.identity;
}

void IdentityPool::Stage(const std::string& order) {
    // Leaves both flags as they were, so a pool that is refusing goes on refusing.
    if (order == "expire") return m_byAccessKey.clear();
    if (order != "refuse" && order != "optional" && order != "accept")
        throw std::invalid_argument("Credentials are staged with expire, refuse, optional or accept.");
    // One order sets both flags, so they are never on together, and "accept" turns both off.
    m_refusing = order == "refuse";
    m_acceptingUnsigned = order == "optional";
}

} // namespace sandbox

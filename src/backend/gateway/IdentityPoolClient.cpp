/*
 * Obtains temporary keys in at most two POSTs: GetId turns the pool and any logins into an
 * identity id, and GetCredentialsForIdentity turns that id into keys. Fetch repeats FetchFor,
 * which calls Ask for each POST; Ask hands back a parsed reply, or a null one with the failure
 * already in the result. The id and the logins live in one shared Identity. A running fetch holds
 * that by its own pointer, so Clear can put a new one in place without pulling the old one away.
 */
#include "backend/gateway/IdentityPoolClient.h"

#include "backend/gateway/Exchange.h"
#include "core/Format.h"
#include "core/Model.h"

namespace {

using enum IdentityPoolResult::Outcome;

constexpr double timeoutSeconds = 10;

std::string TextOf(const Json& object, std::string_view key) {
    return FromJson<std::string>(Member(object, key));
}

IdentityPoolResult Failure(const HttpResponse& response) {
    if (!response.transportError.empty()) return {TransportFailure, response.transportError};
    // The service's message may quote a token, so only its type is kept.
    const std::string type = TextOf(ParseJson(response.body), "__type");
    // The type may carry a prefix, as in "some.namespace#NotAuthorizedException", so only its end
    // is compared. Trim drops the space left behind by an empty type: "HTTP 500".
    return {type.ends_with("NotAuthorizedException") ? NotAuthorized : OtherFailure,
            Text::Trim(Format("HTTP {0} {1}", response.status, type))};
}

} // namespace

IdentityPoolClient::IdentityPoolClient(std::string endpoint, std::string poolId)
    : m_endpoint(std::move(endpoint)), m_poolId(std::move(poolId)) {}

void IdentityPoolClient::Clear() {
    // A new object, not an emptied one: the changed pointer is what tells a waiting Fetch to start
    // again.
    m_identity = std::make_shared<Identity>();
}

void IdentityPoolClient::AddLogin(const std::string& provider, const std::string& idToken) {
    // Changes the current identity in place, so a running Fetch does not restart for it. A later
    // token for the same provider replaces the earlier one.
    m_identity->logins[provider] = idToken;
}

// The results go to the callers' locals: each routine here is awaited at once, so its caller outlives it.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)

Routine IdentityPoolClient::Fetch(IdentityPoolResult& result) {
    std::shared_ptr<Identity> identity;
    // The first pass always runs, since the local pointer starts null and the member does not.
    // After a Clear during the wait the two differ, and another pass overwrites the result.
    while (identity != m_identity) {
        identity = m_identity;
        co_await FetchFor(identity, result);
    }
}

Routine IdentityPoolClient::FetchFor(std::shared_ptr<Identity> identity, IdentityPoolResult& result) const {
    Json reply;
    if (identity->id.empty()) {
        co_await Ask("GetId", {{"IdentityPoolId", m_poolId}}, identity, reply, result);
        if (reply.is_null()) co_return;
        // Of two fetches that overlap, the first decides who this is.
        if (identity->id.empty()) identity->id = TextOf(reply, "IdentityId");
    }
    co_await Ask("GetCredentialsForIdentity", {{"IdentityId", identity->id}}, identity, reply, result);
    if (reply.is_null()) co_return;

    const Json& issued = Member(reply, "Credentials");
    result = {Received, "", TextOf(issued, "AccessKeyId"), TextOf(issued, "SecretKey"), TextOf(issued, "SessionToken")};
    // A missing session token alone does not count as a failure.
    if (result.accessKey.empty() || result.secretKey.empty())
        result = {OtherFailure, "The reply holds no credentials."};
}

Routine IdentityPoolClient::Ask(std::string operation, Json body, std::shared_ptr<const Identity> identity, Json& reply,
                                IdentityPoolResult& result) const {
    if (!identity->logins.empty()) body["Logins"] = ToJson(identity->logins);
    const HttpHeaders headers{{"Content-Type", "application/x-amz-json-1.1"},
                              {"X-Amz-Target", "AWSCognitoIdentityService." + operation}};
    HttpResponse response;
    co_await Exchange({"POST", m_endpoint, headers, JsonText(body), timeoutSeconds}, response);

    // A success status whose body parses to null is treated as a failure too.
    reply = response.Succeeded() ? ParseJson(response.body) : Json();
    if (reply.is_null()) result = Failure(response);
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

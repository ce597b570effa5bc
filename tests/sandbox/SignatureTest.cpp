/*
 * Checks request signatures against digests made elsewhere, so that signer and checker cannot
 * share a mistake. Each vector is turned into a full message, which must verify as it stands and
 * fail once the service, the secret key or one part of the message differs.
 */
#include "sandbox/wire/Signature.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

struct Vector {
    std::string method;
    std::string target;
    std::string body;
    std::string service;
    std::string digest;
};

// Signed by an independent signer, with the secret key "secret".
const Vector vectors[] = {
    {"GET", "/prod/tournaments/list/?type=active&playerid=12ab", "", "execute-api",
     "3a503bc32fa71ddc7f39b9d49ef2204dbbd7cff29cd57ce257798d8256d61f40"},
    {"POST", "/prod/player", R"({"deviceId":"d1"})", "execute-api",
     "362b2d17ef7a26d9832e334a20fb24a4cfa087654d5ad270dddc86f616435a96"},
    {"POST", "/prod/rewardedvideo/12ab/PROMO_CODE_DOUBLE_A%20B", "", "execute-api",
     "9a9da4be60246d39ef09dec7be1e38d2cea59d96bdb2f470414ff2732c697b59"},
    {"POST", "/graphql/connect", "{}", "appsync", "8cda3fb0d450e61c00c03b9685858b60e6b3d9df0547f28ca4d83b1de258c790"},
};

// Builds the signed request around a vector's digest. The alterations below reach the headers by
// position (0 host, 1 date, 3 authorization), so a change of order here must be made there too.
HttpMessage MessageOf(const Vector& vector) {
    return {vector.method,
            vector.target,
            {{"Host", "localhost:18443"},
             {"X-Amz-Date", "20270301T170000Z"},
             {"Content-Type", "application/json"},
             {"Authorization",
              "AWS4-HMAC-SHA256 Credential=KEY/20270301/us-east-1/" + vector.service +
                  "/aws4_request, SignedHeaders=content-type;host;x-amz-date, Signature=" + vector.digest}},
            vector.body};
}

// A message from which no signature can be read counts as not verified, so the truncated header
// gives false here and not a failed access.
bool Verifies(const HttpMessage& message, const std::string& service, const std::string& secretKey = "secret") {
    const auto signature = Signature::Of(message);
    return signature && signature->Fits(message, secretKey, service);
}

TEST(SandboxSignature, AcceptsAnIndependentSignerAndNothingAltered) {
    // Most entries leave the message well formed, so that the digest alone can give them away: the
    // date moves by one second, the body gains one space. The last two break the form instead. Cut
    // to 20 characters, the authorization reads "AWS4-HMAC-SHA256 Cre" and holds neither scope nor
    // digest.
    const std::map<std::string, void (*)(HttpMessage&)> alterations{
        {"method", [](HttpMessage& message) { message.method = "PUT"; }},
        {"address", [](HttpMessage& message) { message.target += "x"; }},
        {"body", [](HttpMessage& message) { message.body += " "; }},
        {"host", [](HttpMessage& message) { message.headers[0].second = "localhost:18444"; }},
        {"date", [](HttpMessage& message) { message.headers[1].second = "20270301T170001Z"; }},
        {"no date", [](HttpMessage& message) { message.headers[1].second = "soon"; }},
        {"cut short", [](HttpMessage& message) { message.headers[3].second.resize(20); }},
    };
    for (const Vector& vector : vectors) {
        SCOPED_TRACE(vector.target);
        EXPECT_TRUE(Verifies(MessageOf(vector), vector.service));
        EXPECT_FALSE(Verifies(MessageOf(vector), "another-service"));
        EXPECT_FALSE(Verifies(MessageOf(vector), vector.service, "another secret"));
        for (const auto& [name, alter] : alterations) {
            // A fresh message for each alteration, or the failures would pile up and a later entry
            // would prove nothing.
            HttpMessage message = MessageOf(vector);
            alter(message);
            EXPECT_FALSE(Verifies(message, vector.service)) << name;
        }
    }
}

} // namespace
} // namespace sandbox

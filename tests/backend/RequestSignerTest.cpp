/*
 * Signs four requests under fixed credentials and a fixed time, and compares the resulting
 * Authorization header with a known one, so that a slip in canonicalising the URL, body or headers
 * changes the signature and fails the case.
 */
#include "backend/gateway/RequestSigner.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

// The signatures come from an independent signer, botocore.
TEST(RequestSignerTest, AgreesWithAnIndependentSigner) {
    // Each case strains another part of the canonical request: query parameters out of name order
    // with an escaped slash and an empty value, an unusual port with non-ASCII text in the body,
    // the default port spelled out beside an escaped space in the path, and a host that the caller
    // has already set.
    const struct {
        std::string method, url, body, service, givenHost, signature;
    } cases[] = {
        {"GET", "https://api.example.com/prod/tournaments/list/?type=active&playerid=a1%2Fb&empty=", "", "execute-api",
         "", "c9163f371c3de659e93bd31d3a011889e2ec067b1038a59d89594486f0005eda"},
        {"POST", "https://api.example.com:8443/prod/player", R"({"name":"Zoë"})", "execute-api", "",
         "cb077d3eae7c337be72697f37f714f94f3b353928f71ae165b89781e1a1ebf68"},
        {"POST", "https://api.example.com:443/prod/promo/a%20b/c@d", "", "execute-api", "",
         "a54bc6df982aa1ae444f31928d347ab3b342b13a91c3d386d68a3c49a9e259c2"},
        {"POST", "wss://graph.example.com/graphql/connect", "{}", "appsync", "graph.example.com",
         "073e52061e27d0d3fafb60d537ac13010f3804b461ea90515286d43d515fbbfa"},
    };
    for (const auto& [method, url, body, service, givenHost, signature] : cases) {
        HttpHeaders headers{{"content-type", "application/json"}};
        if (!givenHost.empty()) headers.emplace_back("host", givenHost);
        RequestSigner::Sign({method, url, body, service, DateTime(2027, 3, 1, 17, 5, 9)},
                            {"AKIDEXAMPLE", "secret/example+key"}, headers);

        // Content-type, host, x-amz-date, x-amz-content-sha256 and Authorization make five. With a
        // given host, Sign starts from two and may add only three; a second host would make six.
        EXPECT_EQ(headers.size(), 5u) << url;
        EXPECT_THAT(
            headers.back(),
            testing::Pair("Authorization",
                          fmt::format("AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20270301/us-east-1/{}/aws4_request, "
                                      "SignedHeaders=content-type;host;x-amz-content-sha256;x-amz-date, Signature={}",
                                      service, signature)))
            << url;
    }
}

} // namespace

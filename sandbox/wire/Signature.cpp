/*
 * Reads an AWS Signature Version 4 from a message's headers and works it out afresh to compare. Of
 * takes the claim apart; Fits derives the signing key from the secret, rebuilds the canonical
 * request and compares digests. Neither judges whether the access key is known or the time is
 * recent, which is left to the caller.
 */
#include "sandbox/wire/Signature.h"

#include "core/Encoding.h"
#include "core/Text.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

namespace sandbox {
namespace {

constexpr std::string_view algorithm = "AWS4-HMAC-SHA256";
constexpr std::string_view region = "us-east-1";

std::string HexHash(std::string_view text) {
    return Encoding::ToHex(Encoding::Sha256(text));
}

std::optional<DateTime> ParseStamp(const std::string& stamp) {
    // std::size counts the closing null, hence the - 1, which leaves 16 characters. The fixed
    // positions below rely on this length, as substr throws when it starts past the end.
    if (stamp.size() != std::size("yyyyMMddTHHmmssZ") - 1) return std::nullopt;
    // Puts in the separators: yyyyMMddTHHmmssZ becomes yyyy-MM-ddTHH:mm:ssZ.
    return DateTime::Parse(fmt::format("{}-{}-{}:{}:{}", stamp.substr(0, 4), stamp.substr(4, 2), stamp.substr(6, 5),
                                       stamp.substr(11, 2), stamp.substr(13)));
}

std::string CanonicalRequest(const HttpMessage& message, const std::string& signedHeaders) {
    std::vector<std::string> segments = Text::Split(PathOf(message.target), "/");
    // The segments are still escaped as sent and are escaped once more, as the standard asks of
    // services other than S3: "%20" becomes "%2520".
    std::ranges::transform(segments, segments.begin(), Encoding::EscapeUrl);

    Pairs members = QueryOf(message.target);
    // Sorted by name and then by value, so the order in the address does not affect the digest.
    std::ranges::sort(members);
    std::vector<std::string> query;
    for (const auto& [name, value] : members)
        query.push_back(fmt::format("{}={}", name, value));

    // Follows the order of the signed list. Each line ends in a newline, and the join adds
    // another, which makes the blank line that the format needs.
    std::string headers;
    for (const std::string& name : Text::Split(signedHeaders, ";"))
        headers += name + ":" + Text::Trim(message.Header(name)) + "\n";

    return Text::Join({message.method, Text::Join(segments, "/"), Text::Join(query, "&"), headers, signedHeaders,
                       HexHash(message.body)},
                      "\n");
}

} // namespace

std::optional<Signature> Signature::Of(const HttpMessage& message) {
    const std::string authorization = message.Header("Authorization");
    const auto signedAt = ParseStamp(message.Header("X-Amz-Date"));
    if (!authorization.starts_with(algorithm) || !signedAt) return std::nullopt;

    std::map<std::string, std::string> fields;
    for (const std::string& field : Text::Split(authorization.substr(algorithm.size()), ",")) {
        const auto halves = Text::Split(Text::Trim(field), "=");
        fields[halves.front()] = halves.back();
    }
    // A field that was not sent reads as empty here, so a missing list fails the next check.
    const auto names = Text::Split(fields["SignedHeaders"], ";");
    if (std::ranges::count(names, "host") == 0 || std::ranges::count(names, "x-amz-date") == 0) return std::nullopt;
    return Signature{Text::Split(fields["Credential"], "/").front(), *signedAt, fields["SignedHeaders"],
                     fields["Signature"]};
}

bool Signature::Fits(const HttpMessage& message, const std::string& secretKey, const std::string& service) const {
    // Built from the server's own region and service, so a signature made for others does not fit.
    const std::vector<std::string> scope{signedAt.ToString("yyyyMMdd"), std::string(region), service, "aws4_request"};
    std::string key = "AWS4" + secretKey;
    // Each result is the key of the next step, so the order of the scope matters.
    for (const std::string& step : scope)
        key = Encoding::HmacSha256(key, step);

    const std::string statement =
        fmt::format("{}\n{}\n{}\n{}", algorithm, message.Header("X-Amz-Date"), Text::Join(scope, "/"),
                    HexHash(CanonicalRequest(message, signedHeaders)));
    const std::string expected = Encoding::ToHex(Encoding::HmacSha256(key, statement));
    // CRYPTO_memcmp reads the same length from both sides, so the sizes must be compared first.
    // Its running time does not depend on where the digests differ.
    return digest.size() == expected.size() && CRYPTO_memcmp(digest.data(), expected.data(), digest.size()) == 0;
}

} // namespace sandbox

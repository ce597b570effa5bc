/*
 * Signs a request by reducing it to one canonical text, hashing that, and taking an HMAC under a
 * key derived from the secret, date, region and service. The server rebuilds the same text, so the
 * helpers fix the order, case and escaping of each part. Sign adds its own headers before it makes
 * them canonical, so that they are covered, and appends "Authorization" last, since that holds the
 * signature.
 */
#include "backend/gateway/RequestSigner.h"

#include "core/Encoding.h"
#include "core/Text.h"

namespace {

constexpr const char* algorithm = "AWS4-HMAC-SHA256";
constexpr const char* region = "us-east-1";
constexpr std::string_view defaultPort = ":443";

struct Address {
    std::string host;
    std::string path;
    std::string query;
};

/// What comes before the first separator, and what comes after it.
std::pair<std::string, std::string> Cut(const std::string& text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return {text, ""};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

Address SplitAddress(const std::string& url) {
    const auto [place, query] = Cut(Cut(url, "://").second, "?");
    auto [host, path] = Cut(place, "/");
    // HTTP clients leave the default HTTPS port out of the Host header, so the signed host must
    // not have it either.
    if (host.ends_with(defaultPort)) host.resize(host.size() - defaultPort.size());
    return {host, "/" + path, query};
}

std::string Hash(std::string_view text) {
    return Encoding::ToHex(Encoding::Sha256(text));
}

std::string CanonicalPath(const std::string& path) {
    auto segments = Text::Split(path, "/");
    // The path arrives encoded and is escaped once more, so "a%20b" is signed as "a%2520b".
    // Splitting first keeps the slashes out of the escaping.
    for (std::string& segment : segments)
        segment = Encoding::EscapeUrl(segment);
    return Text::Join(segments, "/");
}

std::string CanonicalQuery(const std::string& query) {
    // Sorts by name, then by value, and keeps repeats: "b=2&a=1&a=1" becomes "a=1&a=1&b=2". A
    // parameter without "=" gains one, so "flag" becomes "flag=".
    std::multiset<std::pair<std::string, std::string>> sorted;
    for (const std::string& parameter : Text::Split(query, "&"))
        if (!parameter.empty()) sorted.insert(Cut(parameter, "="));

    std::vector<std::string> parameters;
    for (const auto& [name, value] : sorted)
        parameters.push_back(std::string(name).append("=").append(value));
    return Text::Join(parameters, "&");
}

struct CanonicalHeaders {
    std::string lines;
    std::string names;
};

// Every line ends with a line feed, so the join in Sign leaves the blank line that the format
// wants before the names. Names that differ only in case share one entry, which holds the later
// value.
CanonicalHeaders Canonical(const HttpHeaders& headers) {
    std::map<std::string, std::string> sorted;
    for (const auto& [name, value] : headers)
        sorted[Text::ToLower(name)] = Text::Trim(value);

    CanonicalHeaders canonical;
    for (const auto& [name, value] : sorted) {
        canonical.lines.append(name).append(":").append(value).append("\n");
        canonical.names += (canonical.names.empty() ? "" : ";") + name;
    }
    return canonical;
}

} // namespace

void RequestSigner::Sign(const Request& request, const Keys& keys, HttpHeaders& headers) {
    const Address address = SplitAddress(request.url);
    const std::string bodyHash = Hash(request.body);
    // The scope's date comes from the same instant, as the two must agree: 20240102T030405Z goes
    // with 20240102.
    const std::string timestamp = request.utc.ToString("yyyyMMddTHHmmssZ");
    headers.emplace_back("X-Amz-Content-SHA256", bodyHash);
    headers.emplace_back("X-Amz-Date", timestamp);
    if (std::ranges::none_of(headers, [](const auto& header) { return Text::ToLower(header.first) == "host"; }))
        headers.emplace_back("Host", address.host);

    const CanonicalHeaders canonical = Canonical(headers);
    const std::string canonicalRequest =
        Text::Join({request.method, CanonicalPath(address.path), CanonicalQuery(address.query), canonical.lines,
                    canonical.names, bodyHash},
                   "\n");

    const std::vector<std::string> scopeParts{request.utc.ToString("yyyyMMdd"), region, request.service,
                                              "aws4_request"};
    // Each round's raw HMAC becomes the key of the next, so the parts must keep the order in which
    // the scope lists them.
    std::string signingKey = "AWS4" + keys.secretKey;
    for (const std::string& part : scopeParts)
        signingKey = Encoding::HmacSha256(signingKey, part);

    const std::string scope = Text::Join(scopeParts, "/");
    const std::string signature = Encoding::ToHex(
        Encoding::HmacSha256(signingKey, Text::Join({algorithm, timestamp, scope, Hash(canonicalRequest)}, "\n")));
    headers.emplace_back("Authorization", fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", algorithm,
                                                      keys.accessKey, scope, canonical.names, signature));
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes are held in strings.
namespace Encoding {

/// Lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~", so the result is one path segment or query value.
std::string EscapeUrl(std::string_view text);
/// Leaves "+" and malformed escapes as they are.
std::string UnescapeUrl(std::string_view text);

std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

} // namespace Encoding

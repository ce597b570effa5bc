#pragma once

#include <string>
#include <vector>

namespace TarvelClient::ServerTools {

/// 64 lower-case hexadecimal digits.
std::string EncryptSHA256(std::string_view text);
std::string TarvelEncrypt(std::string_view text, std::string_view key);
/// Under the configured hashing key. A login's token must equal this of the access token that it sent.
std::string TarvelEncrypt(std::string_view text);

std::string Reverse(std::string_view s);
std::string GetCompleteURL(std::string_view relativeFile);

// A flag string has a "1" or "0" for each flag.
std::string BoolsToFlagString(const std::vector<bool>& booleans);
std::vector<bool> FlagStringToBools(std::string_view flags);
std::string SetFlag(std::string flags, size_t index, char value);
/// Empty past the end.
std::string GetFlag(std::string_view flags, size_t index);
std::string ExpandFlags(std::string flags, size_t targetLength);

} // namespace TarvelClient::ServerTools

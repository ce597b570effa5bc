/*
 * Supplies the legacy client with token hashes, full addresses and flag strings, in which the
 * character at an index is the flag of that index. TarvelEncrypt is a one-way hash in spite of its
 * name, so a token is checked by computing it again and comparing.
 */
#include "backend/legacy/ServerTools.h"

#include "backend/legacy/TarvelConstants.h"
#include "core/Encoding.h"

namespace TarvelClient::ServerTools {

std::string EncryptSHA256(std::string_view text) {
    return Encoding::ToHex(Encoding::Sha256(text));
}

std::string TarvelEncrypt(std::string_view text, std::string_view key) {
    // Joins three digests of 64 digits each and hashes the 192 characters again. Their order is
    // part of the result.
    return EncryptSHA256(EncryptSHA256(Reverse(key)) + EncryptSHA256(text) + EncryptSHA256(key));
}

std::string TarvelEncrypt(std::string_view text) {
    return TarvelEncrypt(text, Configuration::GetText("legacy.hashingKey"));
}

std::string Reverse(std::string_view s) {
    std::string reversed;
    size_t characterLength = 0;
    for (const char byte : s) {
        // The bytes of one UTF-8 character keep their order.
        characterLength = (byte & 0xC0) == 0x80 ? characterLength + 1 : 0;
        // A leading byte goes to the front and its continuation bytes to positions 1, 2 and 3, so
        // "aé" (61 C3 A9) becomes C3 A9 61. The minimum keeps a stray continuation byte at the
        // start from being inserted past the end.
        reversed.insert(std::min(characterLength, reversed.size()), 1, byte);
    }
    return reversed;
}

std::string GetCompleteURL(std::string_view relativeFile) {
    return TarvelConstants::BaseUrl().append(relativeFile);
}

std::string BoolsToFlagString(const std::vector<bool>& booleans) {
    std::string flags;
    for (const bool flag : booleans)
        flags += flag ? '1' : '0';
    return flags;
}

std::vector<bool> FlagStringToBools(std::string_view flags) {
    std::vector<bool> booleans;
    // Any character but "1" reads as false.
    for (const char flag : flags)
        booleans.push_back(flag == '1');
    return booleans;
}

std::string SetFlag(std::string flags, size_t index, char value) {
    // Growing first lets the index lie past the end: setting index 3 of "1" to "1" gives "1001".
    return ExpandFlags(std::move(flags), index + 1).replace(index, 1, 1, value);
}

std::string GetFlag(std::string_view flags, size_t index) {
    return index < flags.size() ? std::string(1, flags[index]) : "";
}

std::string ExpandFlags(std::string flags, size_t targetLength) {
    // The maximum means that a longer string is never cut.
    flags.resize(std::max(flags.size(), targetLength), '0');
    return flags;
}

} // namespace TarvelClient::ServerTools

/*
 * Converts byte strings to and from Base64 and percent-encoded text, writes them as hex, and
 * computes SHA-256 digests and HMACs through OpenSSL. The functions share no state and return new
 * strings. Digests come back as 32 raw bytes, not as text, so they need ToHex or ToBase64 before
 * they can be shown.
 */
#include "core/Encoding.h"

#include <charconv>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace {

// An empty view may carry a null pointer; this gives OpenSSL a real address in that case.
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

} // namespace

std::string Encoding::ToHex(std::string_view bytes) {
    std::string text;
    // Read as unsigned, since a plain char of 0xFF could be formatted as a negative number.
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::string Encoding::ToBase64(std::string_view bytes) {
    // Each three bytes, or what is left of them, take four characters, and one more holds the zero
    // that EVP_EncodeBlock writes at the end. Five bytes get (5 + 2) / 3 * 4 + 1 = 9, which the
    // resize cuts to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Encoding::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes, which come off here: "TQ==" decodes to 3 bytes
    // and keeps 1.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // A failed decode returns -1, which is below each possible padding, zero included.
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

std::string Encoding::EscapeUrl(std::string_view text) {
    std::string escaped;
    // Works byte by byte, so one letter outside ASCII becomes several escapes.
    for (const char letter : text)
        escaped += IsUnreserved(letter) ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<uint8_t>(letter));
    return escaped;
}

std::string Encoding::UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        uint8_t byte = 0;
        // Both digits must be read: "%4G" stops after the first, so its percent sign is copied as
        // plain text.
        const bool escape = text.size() >= 3 && text.front() == '%' &&
                            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += escape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escape ? 3 : 1);
    }
    return plain;
}

std::string Encoding::Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(bytes), bytes.size(), WritableBytes(digest));
    return digest;
}

std::string Encoding::HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), Bytes(key), static_cast<int>(key.size()), Bytes(bytes), bytes.size(), WritableBytes(digest),
         nullptr);
    return digest;
}

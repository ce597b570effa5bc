#pragma once

#include "core/Encoding.h"

namespace Utilities {

inline std::string Base64Encode(std::string_view text) {
    return Encoding::ToBase64(text);
}

/// Throws when the text is not Base64.
inline std::string Base64Decode(std::string_view text) {
    return Encoding::FromBase64(text).value();
}

/// 64 lower-case hexadecimal digits.
inline std::string Sha256(std::string_view text) {
    return Encoding::ToHex(Encoding::Sha256(text));
}

/// Every device gets the same quality, so there is nothing to choose.
inline void SetPreferredQuality() {}

} // namespace Utilities

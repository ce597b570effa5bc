#pragma once

#include <string>

/// The platform's pending universal link. Android and the desktop never hold one.
namespace UniversalLinksUtility {

inline std::string GetLocalUniversalLink() {
    return {};
}
inline void ClearLocalUniversalLink() {}

} // namespace UniversalLinksUtility

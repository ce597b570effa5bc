#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace RemoteSettings {

/// Each version of the app has a resource of its own on each platform.
std::string ResourceId();

/// The resource's value, or `fallback` when there is none that is a T: bool, int, float, uint64_t or std::string.
template <class T>
T Read(std::string_view key, T fallback);

} // namespace RemoteSettings

/// Defines `Type Name()`, which reads the key "Name".
#define REMOTE_SETTING(Type, Name, fallback)                                                                           \
    inline Type Name() {                                                                                               \
        return Read<Type>(#Name, fallback);                                                                            \
    }

/// Defines `Type Name(Type fallback)`, for a setting whose default the caller knows.
#define REMOTE_OVERRIDE(Type, Name)                                                                                    \
    inline Type Name(Type fallback) {                                                                                  \
        return Read<Type>(#Name, std::move(fallback));                                                                 \
    }

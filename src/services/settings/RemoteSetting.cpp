/*
 * Looks a setting up in the marketing service's resource for this app version and platform,
 * converts its text to the wanted type, and gives the caller's fallback when the key is missing or
 * the text does not convert.
 */
#include "services/settings/RemoteSetting.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/world/Application.h"
#include "platform/MarketingSdk.h"
#include "platform/Service.h"
#include "services/engagement/EngagementManager.h"

#include <cmath>

namespace RemoteSettings {

namespace {

template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Text::ParseFlag(text);
    } else {
        const std::optional<T> number = Text::Parse<T>(text);
        // Infinity and NaN count as unreadable, so they give way to the fallback.
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
}

} // namespace

std::string ResourceId() {
    return Format("settings_vurivorid_{0}{1}", Application::Version(),
                  EngagementManager::GetPlatform(CurrentPlatform()));
}

template <class T>
T Read(std::string_view key, T fallback) {
    const std::optional<std::string> text = Service<MarketingSdk>().ResourceAttribute(ResourceId(), key);
    return text ? Convert<T>(*text).value_or(fallback) : fallback;
}

// The body of Read is visible only here, so a new type needs its own line to link.
template bool Read(std::string_view, bool);
template int Read(std::string_view, int);
template float Read(std::string_view, float);
template uint64_t Read(std::string_view, uint64_t);
template std::string Read(std::string_view, std::string);

} // namespace RemoteSettings

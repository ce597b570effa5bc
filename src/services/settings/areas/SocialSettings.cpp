/*
 * Builds setting keys from a screen, section, index or cash flag and passes each to Read with a
 * default. Texts default to the caller's wording, and a bullet's switch to true. A changed letter
 * in any key part makes Read ask for a different setting.
 */
#include "services/settings/areas/SocialSettings.h"

#include "core/Format.h"
#include "core/Text.h"

namespace RemoteSettings {

namespace {

// The underscore comes with the suffix, so an empty placement leaves no stray one.
std::string PlacementSuffix(std::string_view placement) {
    return placement.empty() ? "" : "_" + Text::ToLower(placement);
}

// GameText does not use this pair: it says cash where this says text.
const char* Wording(bool shouldDisplayCash) {
    return shouldDisplayCash ? "text" : "cashless";
}

} // namespace

std::string GameText(std::string_view screen, bool shouldDisplayCash, std::string defaultText,
                     std::string_view placement) {
    const char* wording = shouldDisplayCash ? "cash" : "cashless";
    // Slots with cash and placement Top gives SlotsGameText_top_cash.
    return Read(Format("{0}GameText{2}_{1}", screen, wording, PlacementSuffix(placement)), std::move(defaultText));
}

std::string FTUEScreenText(std::string_view section, int screenIndex, bool shouldDisplayCash, std::string defaultText,
                           std::string_view placement) {
    // Slots, 2, no cash and no placement gives SlotsFTUEScreenText_2_cashless.
    const std::string key = Format("{0}FTUEScreenText{3}_{1}_{2}", section, screenIndex, Wording(shouldDisplayCash),
                                   PlacementSuffix(placement));
    return Read(key, std::move(defaultText));
}

bool HowToWinBulletEnabled(std::string_view section, int bulletReference) {
    return Read(Format("HowToWinBulletEnabled_{0}{1}", Text::ToLower(section), bulletReference), true);
}

std::string HowToWinBulletText(std::string_view section, int bulletReference, bool shouldDisplayCash,
                               std::string defaultValue) {
    const std::string key =
        Format("HowToWinBulletText_{0}{1}_{2}", Text::ToLower(section), bulletReference, Wording(shouldDisplayCash));
    return Read(key, std::move(defaultValue));
}

} // namespace RemoteSettings

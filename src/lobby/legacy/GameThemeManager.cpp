/*
 * Switches a set of sprite fields to a named theme. LoadAtlas looks up the theme's built-in
 * pictures by name and gathers those that exist, and Fill then assigns them to the fields. Both
 * must join theme and suffix in the same way, or Fill finds nothing. The colour that goes with a
 * theme comes from the list that OnCreate reads, so OnCreate has to run before UpdateGameThemes
 * can pick one.
 */
#include "lobby/legacy/GameThemeManager.h"

#include "core/Json.h"

#include <span>

namespace {

// Part of the picture's name but not of the atlas key: for a theme "winter",
// GameThemes/winter_theme_atlas_footer_bg is stored under winter_footer_bg.
constexpr auto atlasSuffix = "_theme_atlas";

// The suffixes of every picture that a skin may have, in the order in which they are filled.
constexpr const char* firstSuffixes[] = {"_loading_bg",
                                         "_loading_ivra",
                                         "_casino_loading_minigame_container",
                                         "_casino_loading_minigame_container_design",
                                         "_mainlobby_header_exp_bar_base",
                                         "_mainlobby_header_exp_bar_design",
                                         "_mainlobby_header_exp_bar_stripes",
                                         "_casino_lobby_bg",
                                         "_gamemode_tall",
                                         "_gamemode_short",
                                         "_header_bg",
                                         "_footer_bg",
                                         "_header_design",
                                         "_footer_design",
                                         "_claim50k",
                                         "_claim_timer",
                                         "_speedup",
                                         "_host_glow",
                                         "_ipad_design",
                                         "_mainlobby_designhome",
                                         "_slots_icon"};
// UpdateGameThemes picks from both lists by position, so a suffix put in anywhere but at the end
// shifts the pictures of the fields after it.
constexpr const char* lastSuffixes[] = {"_social", "_news_border", "_shop_top", "_shop_bottom", "_collections_design"};

} // namespace

// An entry without a theme is kept under an empty name, and one whose colour does not parse gets
// the default Color. Entries are appended, so a second call would double the list.
void GameThemeManager::OnCreate() {
    for (const Json& entry : GetNode().Get<Json>("alphaColors"))
        alphaColors.push_back({entry.value("theme", ""), Color::Parse(entry.value("color", "")).value_or(Color())});
}

std::optional<GameThemeManager::Atlas> GameThemeManager::LoadAtlas(const std::string& theme) {
    // A skin's atlas is the group of built-in pictures named after it.
    Atlas atlas;
    // The spans give two arrays of different lengths, 21 and 5, one type, so that one loop can
    // walk both. A picture that is not found is left out of the atlas.
    for (const std::span<const char* const> suffixes :
         {std::span<const char* const>(firstSuffixes), std::span<const char* const>(lastSuffixes)})
        for (const char* suffix : suffixes)
            if (const Sprite sprite = Sprite::Find("GameThemes/" + theme + atlasSuffix + suffix))
                atlas[theme + suffix] = sprite;
    return atlas.empty() ? std::nullopt : std::optional(atlas);
}

bool GameThemeManager::UpdateGameThemes(const std::string& p_theme) {
    DebugUtil::Log("<color=green> [REMOTE SETTINGS] Updating Game Themes to " + p_theme + "</color>");
    DebugUtil::Log("<color=yellow> [RESOURCES] LOAD ATLAS </color>");
    themeAtlas = LoadAtlas(p_theme);
    // By now the stored atlas is already empty, but the sprite fields and the colour keep what
    // they had.
    if (!themeAtlas) return false;
    DebugUtil::Log("<color=yellow> [RESOURCES] Atlas sprite count: " + std::to_string(themeAtlas->size()) +
                   " </color>");

    Fill(*themeAtlas, p_theme, {{&loadingBG, firstSuffixes[0]},         {&loadingIvra, firstSuffixes[1]},
                                {&progressContainer, firstSuffixes[2]}, {&progressContainerDesign, firstSuffixes[3]},
                                {&progressFill, firstSuffixes[4]},      {&progressFillDesign, firstSuffixes[5]},
                                {&progressStripe, firstSuffixes[6]},    {&mainLobbyBG, firstSuffixes[7]},
                                {&tallButtonDesign, firstSuffixes[8]},  {&shortButtonDesign, firstSuffixes[9]},
                                {&headerBG, firstSuffixes[10]},         {&footerBG, firstSuffixes[11]},
                                {&headerDesign, firstSuffixes[12]},     {&footerDesign, firstSuffixes[13]},
                                {&claim50k, firstSuffixes[14]},         {&claimTimer, firstSuffixes[15]},
                                {&speedUp, firstSuffixes[16]},          {&glowHost, firstSuffixes[17]},
                                {&ipadButton, firstSuffixes[18]},       {&designHomeButton, firstSuffixes[19]},
                                {&slotsIconButton, firstSuffixes[20]}});
    // The last entry for the theme wins. A theme without one leaves the colour as it was, unlike
    // the sprites, which Fill resets.
    for (const AlphaThemeColor& entry : alphaColors)
        if (entry.theme == p_theme) currentAlphaColor = entry.color;
    Fill(*themeAtlas, p_theme,
         {{&socialDesign, lastSuffixes[0]},
          {&newsBorder, lastSuffixes[1]},
          {&shopDesignTop, lastSuffixes[2]},
          {&shopDesignBottom, lastSuffixes[3]},
          {&collectionsDesign, lastSuffixes[4]}});
    return true;
}

// Writes through each pointer the picture stored under theme plus suffix, or an empty Sprite if
// there is none, so that a theme with gaps does not keep pictures of the one before.
void GameThemeManager::Fill(const Atlas& atlas, const std::string& theme,
                            const std::vector<std::pair<Sprite*, const char*>>& sprites) {
    for (const auto& [field, suffix] : sprites) {
        const auto found = atlas.find(theme + suffix);
        *field = found == atlas.end() ? Sprite() : found->second;
    }
}

#pragma once

#include "shell/bases/MonoManager.h"

#include <map>

/// The pictures and the fade colour of one lobby skin, from the built-in atlas of that skin.
class GameThemeManager : public MonoManager<GameThemeManager> {
public:
    struct AlphaThemeColor {
        std::string theme;
        Color color;
    };
    using Atlas = std::map<std::string, Sprite>;

    /// False, leaving the skin's pictures and colour as they were, when there is no atlas of that name.
    bool UpdateGameThemes(const std::string& p_theme);

    std::optional<Atlas> themeAtlas;
    std::vector<AlphaThemeColor> alphaColors;
    Color currentAlphaColor;

    Sprite loadingBG, loadingIvra, progressContainer, progressContainerDesign, progressFill, progressFillDesign,
        progressStripe, mainLobbyBG, tallButtonDesign, shortButtonDesign, headerBG, footerBG, headerDesign,
        footerDesign, claim50k, claimTimer, speedUp, glowHost, ipadButton, designHomeButton, slotsIconButton;
    Sprite socialDesign, newsBorder, shopDesignTop, shopDesignBottom, collectionsDesign;

private:
    void OnCreate() override;
    static std::optional<Atlas> LoadAtlas(const std::string& theme);
    static void Fill(const Atlas& atlas, const std::string& theme,
                     const std::vector<std::pair<Sprite*, const char*>>& sprites);
};

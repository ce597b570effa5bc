/*
 * Fills a SlotThemeArt from one level's bundle. LoadThemeArt loads the atlas and palette first,
 * because Loader takes its pictures from the atlas and its accent color from the palette.
 * LoadCommon then sets the art that does not depend on the mechanic, and LoadFeature adds what the
 * mechanic needs. The full background and the sounds are read straight from the bundle by name.
 */
#include "shell/assets/SlotThemeArt.h"

#include "core/Model.h"
#include "shell/assets/AssetBundle.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/Theme.h"

namespace {

ThemePalette ReadPalette(const Json& colors) {
    ThemePalette palette;
    const auto read = [&colors](const char* key, Color& color) {
        // Text that cannot be parsed as a color leaves the palette's own default in place.
        color = Color::Parse(FromJson<std::string>(Member(colors, key))).value_or(color);
    };
    read("frame", palette.frame);
    read("reels", palette.reels);
    read("accent", palette.accent);
    read("sky", palette.sky);
    return palette;
}

class Loader {
public:
    // Keeps a reference, so the art must outlive the loader.
    Loader(SlotThemeArt& art, std::string prefix) : m_art(art), m_prefix(std::move(prefix)) {}

    void LoadCommon() const {
        // Without this a second load would append to the first one's cells.
        m_art.m_themeCell.clear();
        // Cells follow the order of EnumValues with one for each symbol, even where the picture is
        // missing, so positions stay in step with it.
        for (const SlotSymbol symbol : EnumValues<SlotSymbol>())
            m_art.m_themeCell.push_back(Picture("_" + Text::ToLower(EnumName(symbol))));
        m_art.m_slotsbBG = Picture("_background_ipad-b");
        m_art.m_slotsfBG = Picture("_background_ipad-f");
        m_art.m_freeAnimSprite = Picture("_freespin_border");
        m_art.minigameTitle = Picture("_minigame_title");
        m_art.minigameExtraSymbol = Picture("_minigame_symbol");
        m_art.m_wheelBonusAnim = Dress("ThemeReelShower", m_art.minigameExtraSymbol);
        m_art.m_wheelScatterAnim = Dress("ThemeReelShower", Picture("_scatter"));
        m_art.m_cellBonusAnim = Dress("ThemeLiveSymbol", Picture("_bonus"));
        m_art.m_cellScatterAnim = Dress("ThemeLiveSymbol", Picture("_scatter"));
        m_art.m_cellWildAnim = Dress("ThemeLiveWild", Wild());
    }

    void LoadFeature(ThemeType mechanic) const {
        // Sets only the chosen mechanic's fields; those of other mechanics keep what they held
        // before.
        switch (mechanic) {
        case ThemeType::ProgressiveJackpot: return LoadJackpots();
        case ThemeType::Cumulative: return LoadCollection();
        case ThemeType::ExpandedWild: return LoadMessage("WILDS GROW TO FILL THE REEL!");
        case ThemeType::WildMultiplier: return LoadMessage("WILDS SWEETEN YOUR WINS!");
        case ThemeType::WildConverter:
            m_art.m_wildConverterEffects = Dress("ThemeWildStorm", Wild());
            m_art.m_wildConverterIcon = Dress("ThemeLiveSymbol", Wild());
            return LoadMessage("A MIDDLE WILD MAKES MORE WILDS!");
        case ThemeType::StickyWild:
            m_art.m_stickyWild = Dress("ThemeStickyWild", Wild());
            return LoadMessage("WILDS STICK DURING FREE SPINS!");
        case ThemeType::Normal: return;
        }
    }

private:
    // For level 9 the suffix _wild asks the atlas for level9_wild.
    Sprite Picture(const std::string& suffix) const { return m_art.slotsAtlas.GetSprite(m_prefix + suffix); }
    Sprite Wild() const { return Picture("_wild"); }

    Template Dress(const std::string& name, const Sprite& picture) const {
        // Without a picture the result is an empty template, and RequireTemplate is not called.
        // The accent is handed over here, so the palette must be read before.
        return picture ? RequireTemplate(name).With("picture", picture).With("accent", m_art.m_palette.accent)
                       : Template();
    }

    void LoadJackpots() const {
        m_art.m_progressiveBGSprite = Picture("_progressiveBG");
        m_art.m_progressiveBG = Dress("ThemeLiveSymbol", m_art.m_progressiveBGSprite);
        m_art.m_progressiveMega = Dress("ThemeLiveSymbol", Picture("_mega"));
        m_art.m_progressiveMajor = Dress("ThemeLiveSymbol", Picture("_major"));
        m_art.m_progressiveMinor = Dress("ThemeLiveSymbol", Picture("_minor"));
    }

    void LoadCollection() const {
        // The double m is part of the picture names in the atlas, so both sides must spell it
        // alike.
        m_art.m_cumulativeHead = Picture("_cummulativeHead");
        m_art.m_cumulativeGoal = Picture("_cummulativeGoal");
        m_art.m_cumulativeMiniSymbol = Picture("_cummulativeIcon");
        m_art.m_cumulativeHeadAnimation = Dress("ThemeLiveSymbol", m_art.m_cumulativeHead);
        m_art.m_cumulativeGoalAnimation = Dress("ThemeLiveSymbol", m_art.m_cumulativeGoal);
        m_art.m_cumulativeSymbolAnimation = Dress("ThemeLiveSymbol", m_art.m_cumulativeMiniSymbol);
    }

    void LoadMessage(const std::string& text) const {
        m_art.m_slotsMessageBox = Dress("ThemeMessageBox", Picture("_mascot")).With("text", text);
    }

    SlotThemeArt& m_art;
    std::string m_prefix;
};

} // namespace

bool SlotThemeArt::LoadThemeArt(const AssetBundle& bundle, int level, ThemeType mechanic) {
    const std::string name = fmt::format("level{}", level);
    // Level 9 gives Level9/level9, with a capital only in the folder.
    const std::string inFolder = fmt::format("Level{}/{}", level, name);
    slotsAtlas = bundle.LoadAtlas(THEME_ASSET_PATH + inFolder + "_atlas.spriteatlas");
    // Only a missing atlas counts as failure, and the other fields are then left as they were.
    if (!slotsAtlas) return false;

    m_palette = ReadPalette(bundle.LoadJson(THEME_PREFAB_PATH + inFolder + "_palette.json"));
    // Lies at the top of the bundle, outside the theme paths. The lookup drops the extension, so
    // the picture need not be a jpg.
    m_slotsfullBG = bundle.LoadSprite(name + ".jpg");
    const Loader loader(*this, name);
    loader.LoadCommon();
    loader.LoadFeature(mechanic);
    // A missing clip does not change the result, which the atlas has already settled.
    bgm = bundle.LoadClip(name + "_bgm");
    bgmAuto = bundle.LoadClip(name + "_bgm_auto");
    intro = bundle.LoadClip(name + "_intro");
    return true;
}

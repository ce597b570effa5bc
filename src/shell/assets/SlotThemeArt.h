#pragma once

#include "engine/Template.h"
#include "platform/AudioClip.h"
#include "shell/assets/SpriteAtlas.h"

class AssetBundle;
enum class ThemeType;

struct ThemePalette {
    /// The metal of the reel frame.
    Color frame{1, 0.82f, 0.25f};
    /// Behind the symbols.
    Color reels{0.17f, 0.06f, 0.37f};
    /// Lights, ribbons and effects.
    Color accent{0.94f, 0.21f, 0.56f};
    /// The main colour of the backdrop and of the lobby tile.
    Color sky{0.35f, 0.13f, 0.71f};
};

/// The pictures, effects and music of one machine. Whatever its bundle lacks, or its mechanic does not use, is empty.
/// The templates are those of themes/, dressed with the machine's art. Each fills the holder that it is built in.
struct SlotThemeArt {
    static constexpr const char* THEME_ASSET_PATH = "Assets/_Casino/Art/Sprites/Theme/Remake/";
    static constexpr const char* THEME_PREFAB_PATH = "Assets/_Casino/Prefabs/SlotsTheme/";

    /// False when the bundle has no atlas. Fields that this mechanic does not use stay as they were.
    bool LoadThemeArt(const AssetBundle& bundle, int level, ThemeType mechanic);

    /// Also holds "level<N>_line_button".
    SpriteAtlas slotsAtlas;
    ThemePalette m_palette;
    /// By `SlotSymbol`. All are square, but the Wild of an expanding machine is three cells tall.
    std::vector<Sprite> m_themeCell;

    /// The scenery: crop it to the screen.
    Sprite m_slotsfullBG;
    /// A glow for behind the cabinet, a panel for behind the reels, and a lit border for around them: stretch these.
    Sprite m_slotsbBG, m_slotsfBG, m_freeAnimSprite;
    Sprite minigameTitle, minigameExtraSymbol;

    /// Over a reel. Each has the list `m_particleSystem`.
    Template m_wheelBonusAnim, m_wheelScatterAnim;
    /// Over a cell. Set the wild's `multiplier` to show one.
    Template m_cellBonusAnim, m_cellScatterAnim, m_cellWildAnim;

    Sprite m_progressiveBGSprite;
    Template m_progressiveBG, m_progressiveMega, m_progressiveMajor, m_progressiveMinor;

    Sprite m_cumulativeHead, m_cumulativeGoal, m_cumulativeMiniSymbol;
    Template m_cumulativeHeadAnimation, m_cumulativeGoalAnimation, m_cumulativeSymbolAnimation;

    /// A strip that explains the feature. It keeps its own size, 900 x 76, at the centre of its holder.
    Template m_slotsMessageBox;
    Template m_stickyWild;
    /// Over all the reels, and over one cell.
    Template m_wildConverterEffects, m_wildConverterIcon;

    AudioClip bgm, bgmAuto, intro;
};

#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

class AudioClip;
class Sprite;

/// The mechanic of a machine.
enum class ThemeType {
    ProgressiveJackpot = 0,
    Cumulative = 1,
    ExpandedWild = 2,
    WildConverter = 3,
    WildMultiplier = 4,
    StickyWild = 5,
    Normal = 6,
};

/// One of the slot machines, or `None`, which is also the default. A small value: copy and compare it freely.
class Theme {
public:
    static const Theme None;
    static const Theme WitchForest, WildWest, BeachParty, TreasuresEgypt, KnightSaga, PirateQuest, JewelRush,
        PocketHeroes, SushiRoll, SugarLand, Fairy, Viking, Clash, Detective, Ocean, Wolf, Easter, CincoMayo, Golf,
        Halloween, Football, Thanksgiving, Winter, Spring, Summer, Fall, Camping, Dinosaur, HaytownAcres, NeonCity,
        Zeus;

    constexpr Theme() = default;

    /// Every machine, by value.
    static std::vector<Theme> List();
    static int Count();
    /// By name or display name, in any case. Each lookup gives `None` when nothing matches.
    static Theme FromString(std::string_view text);
    static Theme FromValue(int value);
    static Theme FromChapter(int chapter);

    /// The server's name for the machine.
    std::string Name() const;
    std::string DisplayName() const;
    /// The index into per-machine lists; -1 for `None`.
    constexpr int Value() const { return m_value; }
    /// The number of the machine's bundle and of its lobby button.
    constexpr int Chapter() const { return m_value + 1; }

    std::string ToString() const { return Name(); }
    std::string ToDisplayString() const { return DisplayName(); }

    /// The lobby tile; empty for `None`.
    Sprite ToThemeSprite() const;
    Sprite ToThemeSpriteSmall() const;

    // These give the clips of the machine that was loaded last, whichever theme is asked.
    AudioClip ToBGM() const;
    AudioClip ToBGMAuto() const;
    AudioClip ToWelcomeIntro() const;

    auto operator<=>(const Theme&) const = default;

private:
    constexpr explicit Theme(int value) : m_value(value) {}

    int m_value = -1;
};

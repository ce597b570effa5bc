#pragma once

#include "shell/bases/MonoManager.h"

#include <map>

/// The pick games' cell art and game templates, by level. Whoever makes it fills the two maps.
class MinigameSpriteStorage : public MonoManager<MinigameSpriteStorage> {
public:
    const std::map<int, std::vector<Sprite>>& themeCell() const { return m_themeCell; }
    /// Replaces the game under this storage with that of the level; a level without a game changes nothing.
    Node CreateMinigame(int p_level);

    std::map<int, std::vector<Sprite>> m_themeCell;
    std::map<int, Template> m_minigames;
};

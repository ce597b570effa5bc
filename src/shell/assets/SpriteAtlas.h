#pragma once

#include "engine/Sprite.h"

#include <map>

/// A set of pictures, by name. One without pictures tests false.
class SpriteAtlas {
public:
    void Add(const Sprite& sprite) {
        if (sprite) m_sprites[sprite.Name()] = sprite;
    }
    /// Empty when there is none of that name.
    Sprite GetSprite(const std::string& name) const {
        const auto found = m_sprites.find(name);
        return found == m_sprites.end() ? Sprite() : found->second;
    }

    explicit operator bool() const { return !m_sprites.empty(); }

private:
    std::map<std::string, Sprite> m_sprites;
};

#pragma once

#include "core/Geometry.h"

#include <memory>
#include <string>

struct SpriteData;

/// A picture. Copies share it and compare equal; an empty one draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<SpriteData> data) : m_data(std::move(data)) {}

    /// A built-in picture such as "icons/coin", from the recipe assets/pictures/icons.json. A missing one is a fault.
    static Sprite Named(const std::string& name);
    /// The same for a name made from outside input: empty when there is no such picture.
    static Sprite Find(const std::string& name);
    /// From PNG, JPEG or WebP bytes; empty when they are none of these.
    static Sprite Decode(std::string_view bytes, std::string name = {});

    std::string Name() const;
    void SetName(std::string name) const;
    /// In pixels.
    Vector2 Size() const;
    std::string EncodePng() const;

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;

    SpriteData* Data() const { return m_data.get(); }

private:
    std::shared_ptr<SpriteData> m_data;
};

#pragma once

#include "tools/bake/Easel.h"
#include "tools/bake/sound/Studio.h"

/// Bakes one recipe file, of the kind that its folder of assets/ is named after. `name` is the file's own.
class Bakery {
public:
    explicit Bakery(const std::filesystem::path& sourceDirectory)
        : m_source(sourceDirectory), m_easel(sourceDirectory), m_studio(sourceDirectory) {}

    /// The member "coin" of icons.json becomes the picture "icons/coin".
    void Pictures(const std::string& name, const Json& recipes);
    /// The member "sfx_tap" of any file becomes the clip "sfx_tap".
    void Sounds(const std::string& name, const Json& recipes);
    /// Becomes the bundle of that name. Each member is a path in it: one ending in ".webp" holds a picture's recipe,
    /// ".wav" a sound's, and any other is stored as JSON.
    void Bundle(const std::string& name, const Json& recipes);
    /// Becomes a bundle and two lobby tiles.
    void Machine(const std::string& name, const Json& recipe);
    /// Each of the "kinds" in each of the "styles": the room's pictures as a bundle, and built-in icons.
    void Furniture(const std::string& name, const Json& recipe);

private:
    /// A recipe such as "icons/coin" stands for that picture's own.
    Json Resolve(const Json& recipe) const;
    std::string Ingredients(const std::string& path, const Json& recipe) const;
    std::string Entry(const std::string& path, const Json& recipe);

    std::filesystem::path m_source;
    Easel m_easel;
    Studio m_studio;
};

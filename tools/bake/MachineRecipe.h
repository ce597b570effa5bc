#pragma once

#include "core/Json.h"

/// Spells out the short recipe of a slot machine (see assets/machines/README.md) as ordinary recipes.
class MachineRecipe {
public:
    explicit MachineRecipe(Json machine);

    /// "level9".
    std::string BundleName() const;
    Json Bundle() const;
    /// The built-in pictures, which the lobby shows before anything is downloaded.
    Json Tiles() const;

private:
    Json Atlas() const;
    Json Symbols() const;
    /// One of the machine's drawings, in its palette.
    Json Drawing(const std::string& name, int width, int height, Json properties = Json::object()) const;
    Json Music(const std::string& form) const;

    const Json m_machine;
};

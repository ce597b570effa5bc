#pragma once

#include "core/Json.h"

#include <filesystem>

/// Turns a sound's recipe into WAV bytes. A recipe is a text to speak, "B"; a piece of music, {"tune": {...}} (see
/// `Tune`); or an effect, {"parts": [{"voice": "bell", "step": 0.1, "notes": "C5 E5+G5 - . C6", "at": 0, "gain": 1}]},
/// where "+" joins a chord, "-" holds and "." rests. "peak", "reverb" and "loop" (its seconds) are optional.
class Studio {
public:
    explicit Studio(const std::filesystem::path& sourceDirectory);

    /// Changes whenever the sound would.
    std::string Ingredients(const Json& recipe) const { return JsonText(recipe) + m_instruments; }
    static std::string Record(const Json& recipe);

private:
    /// Voices and grooves are tables in the code, so the code is an ingredient.
    std::string m_instruments;
};

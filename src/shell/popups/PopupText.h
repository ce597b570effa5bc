#pragma once

#include "engine/Localization.h"

/// A popup's English text in the player's language. Its term is the prefix followed by the text itself.
inline std::string PopupText(const std::string& termPrefix, const std::string& english,
                             const Localization::Parameters& parameters = {}) {
    return english.empty() ? english : Localization::Translate(termPrefix + english, english, parameters);
}

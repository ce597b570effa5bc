#pragma once

#include "core/Color.h"

#include <string>
#include <vector>

/// The tags that a label understands: <size=60> or <size=80%>, <color=#rrggbb> or <color="red">,
/// <sprite name="Coin"> (the picture "inline/Coin"), <mspace=0.65em>, <sup> and <u>. All else is shown as written.
namespace RichText {

struct Style {
    /// In canvas units; 0 for the label's own.
    float size = 0;
    float scale = 1;
    std::optional<Color> color;
    /// The width given to every character, in ems; 0 for their own.
    float monospace = 0;
    bool superscript = false;
    bool underline = false;
};

/// A stretch of text, or one inline picture.
struct Run {
    std::string text;
    std::string sprite;
    Style style;
};

std::vector<Run> Parse(std::string_view markup);

/// Makes what a player or the server wrote safe to place among tags: it shows exactly as it is.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view markup);

/// What a reader sees, with pictures as "[Coin]".
std::string Readable(std::string_view markup);

} // namespace RichText

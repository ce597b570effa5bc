#pragma once

#include "engine/RichText.h"
#include "engine/widgets/Widget.h"

/// A `Label`, or any item with a `text` property.
class Label : public Widget {
public:
    using Widget::Widget;
    enum class Alignment { Left = 1, Right = 2, Center = 4 };

    std::string Text() const { return RichText::Unescape(Get<std::string>("text")); }
    /// With the game's own tags; see `RichText`.
    void SetText(const std::string& markup) const { Set("text", markup); }
    /// For anything that a player wrote.
    void SetPlainText(std::string_view text) const { SetText(RichText::Escape(text)); }

    Color GetColor() const { return Get<Color>("color"); }
    void SetColor(Color color) const { Set("color", color); }
    /// The largest size: a text that does not fit shrinks.
    float FontSize() const { return Get<float>("size"); }
    void SetFontSize(float size) const { Set("size", size); }
    void SetAlignment(Alignment alignment) const { Set("horizontalAlignment", static_cast<int>(alignment)); }
    /// One of the kit's finishes for a `Title`: "plain", "gold", "silver", "bronze" and so on.
    void SetMaterial(const std::string& material) const { Set("material", material); }
};

#pragma once

#include "engine/widgets/Widget.h"

/// A `Picture`. The fill also works on a `ProgressBar`, and the colour on a `Slab`.
class Image : public Widget {
public:
    using Widget::Widget;

    Sprite GetSprite() const { return Get<Sprite>("source"); }
    void SetSprite(const Sprite& sprite) const { Set("source", sprite); }
    Color GetColor() const { return Get<Color>("tint"); }
    void SetColor(Color color) const { Set("tint", color); }
    /// From 0 to 1; anything else, even NaN, is brought into that range.
    float Fill() const { return Get<float>("fill"); }
    void SetFill(float fill) const { Set("fill", fill > 0 ? std::min(fill, 1.0f) : 0.0f); }
    /// Vertical motion blur, as a share of the picture's height.
    void SetBlur(float distance) const { Set("blur", distance); }
};

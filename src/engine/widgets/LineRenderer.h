#pragma once

#include "engine/widgets/Widget.h"

/// A `Polyline`. Its points count from its centre, in the units of `LocalPosition`.
class LineRenderer : public Widget {
public:
    using Widget::Widget;

    std::vector<Vector2> Points() const { return Get<std::vector<Vector2>>("points"); }
    void SetPoints(const std::vector<Vector2>& points) const { Set("points", points); }
    Color GetColor() const { return Get<Color>("color"); }
    void SetColor(Color color) const { Set("color", color); }
};

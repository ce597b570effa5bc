#pragma once

#include "engine/widgets/Widget.h"

/// A `Scroller`, or any `Flickable`.
class ScrollView : public Widget {
public:
    using Widget::Widget;

    /// 0 is the left end.
    float HorizontalPosition() const { return Fraction("contentX", "originX", HorizontalRange()); }
    void SetHorizontalPosition(float position) const {
        RebuildLayout();
        Set("contentX", Get<float>("originX") + position * HorizontalRange());
    }
    /// 1 is the top.
    float VerticalPosition() const { return 1 - Fraction("contentY", "originY", VerticalRange()); }
    void SetVerticalPosition(float position) const {
        RebuildLayout();
        Set("contentY", Get<float>("originY") + (1 - position) * VerticalRange());
    }
    /// Scrolls the least that shows the whole of `child`, or as much of it as the view can hold, top and left first;
    /// with `margin` world units around it, where the content reaches so far.
    void Reveal(const Node& child, float margin = 0) const {
        RebuildLayout();
        const Rect view = WorldBounds();
        const Rect bounds = child.WorldBounds();
        const Rect shown{bounds.min - Vector2{margin, margin}, bounds.max + Vector2{margin, margin}};
        if (view.Size().x <= 0 || view.Size().y <= 0) return;
        // World units have y up; the content's offset grows downwards, in the view's own units.
        const Vector2 unitsPerWorld{Size().x / view.Size().x, Size().y / view.Size().y};
        float down = 0;
        if (shown.max.y > view.max.y || shown.Size().y > view.Size().y)
            down = (view.max.y - shown.max.y) * unitsPerWorld.y;
        else if (shown.min.y < view.min.y)
            down = (view.min.y - shown.min.y) * unitsPerWorld.y;
        float across = 0;
        if (shown.min.x < view.min.x || shown.Size().x > view.Size().x)
            across = (shown.min.x - view.min.x) * unitsPerWorld.x;
        else if (shown.max.x > view.max.x)
            across = (shown.max.x - view.max.x) * unitsPerWorld.x;
        const Vector2 origin{Get<float>("originX"), Get<float>("originY")};
        Set("contentY", std::clamp(Get<float>("contentY") + down, origin.y, origin.y + VerticalRange()));
        Set("contentX", std::clamp(Get<float>("contentX") + across, origin.x, origin.x + HorizontalRange()));
    }
    void SetScrollable(bool scrollable) const { Set("interactive", scrollable); }
    void StopMovement() const { CallFunction("cancelFlick"); }

    /// Also when code moves it.
    void OnScroll(const Action& listener) const {
        On("contentXChanged", listener);
        On("contentYChanged", listener);
    }
    Disconnect OnBeginDrag(Action listener) const { return On("dragStarted", std::move(listener)); }
    Disconnect OnEndDrag(Action listener) const { return On("dragEnded", std::move(listener)); }

private:
    float HorizontalRange() const { return std::max(0.0f, Get<float>("contentWidth") - Get<float>("width")); }
    float VerticalRange() const { return std::max(0.0f, Get<float>("contentHeight") - Get<float>("height")); }
    float Fraction(const char* offset, const char* origin, float range) const {
        return range > 0 ? (Get<float>(offset) - Get<float>(origin)) / range : 0;
    }
};

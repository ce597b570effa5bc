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

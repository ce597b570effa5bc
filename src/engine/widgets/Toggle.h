#pragma once

#include "engine/widgets/Widget.h"

/// Any `Checkable`. Its handler takes the new state and also runs when code changes it, but never inside itself.
/// In a `ToggleGroup` the old one reports off before the new one reports on.
class Toggle : public Widget {
public:
    using Widget::Widget;

    template <class Handler>
    Toggle(Component* owner, std::string_view field, Handler onChange) : Widget(owner, field) {
        OnChange(owner->Guard(onChange));
    }

    bool IsOn() const { return Get<bool>("checked"); }
    void SetOn(bool on) const { Set("checked", on); }

    Disconnect OnChange(std::function<void(bool)> listener) const {
        return On("toggled", [toggle = *this, listener] { listener(toggle.IsOn()); });
    }
};

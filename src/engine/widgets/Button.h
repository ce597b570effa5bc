#pragma once

#include "engine/widgets/Widget.h"

/// Any `Pressable`: `Button okayButton{this, "okayButton", &PromptOverlay::OnClickOkay};`.
/// The handler is a method or a lambda, and never runs once its owner is gone.
class Button : public Widget {
public:
    using Widget::Widget;

    template <class Handler>
    Button(Component* owner, std::string_view field, Handler onClick) : Widget(owner, field) {
        OnClick(owner->Guard(onClick));
    }

    Disconnect OnClick(Action listener) const { return On("clicked", std::move(listener)); }
    Disconnect OnPress(Action listener) const { return On("pressStarted", std::move(listener)); }
    /// Whether or not a click follows.
    Disconnect OnRelease(Action listener) const { return On("pressEnded", std::move(listener)); }
    /// The pointer left the button while it was held.
    Disconnect OnExit(Action listener) const { return On("exited", std::move(listener)); }
    /// Runs the listeners as a tap would.
    void Click() const { CallFunction("clicked"); }
};

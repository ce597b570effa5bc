#pragma once

#include "engine/Widgets.h"

/// A number that pulses when it changes and can glide to a new place.
class BJCounter : public Component {
public:
    void SetValue(int value) const { text.SetText(std::to_string(value)); }
    /// Shows the counter too.
    void UpdateValue(int value);
    void MoveTo(Vector2 target);

private:
    Routine Pulse();
    Routine Glide(Vector2 target);

    Label text{this, "text"};
};

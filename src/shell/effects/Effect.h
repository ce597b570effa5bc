#pragma once

#include "engine/Widgets.h"

/// A small behaviour that can be put on any item: `Weak<UI_Rotate_Z> rays = Field("rays");`.
class Effect : public Component {
protected:
    /// The item's property of that name, or `fallback` when the template sets none.
    template <class T>
    T Setting(std::string_view name, T fallback) const {
        if (!GetNode().Has(name)) return fallback;
        const T value = Field(name);
        return value;
    }
};

/*
 * Gives typed access to a text item: each call goes straight to a property, function or signal of
 * that item, and the class adds no state.
 */
#pragma once

#include "engine/widgets/Widget.h"

/// A `TextField`.
class InputField : public Widget {
public:
    using Widget::Widget;

    // Returned as stored, without the unescaping that Label::Text does.
    std::string Text() const { return Get<std::string>("text"); }
    void SetText(const std::string& text) const { Set("text", text); }
    void SetPlaceholder(const std::string& text) const { Set("placeholder", text); }
    void SetCharacterLimit(int limit) const { Set("maximumLength", limit); }
    void Focus() const { CallFunction("takeFocus"); }

    Disconnect OnChange(Action listener) const { return On("textChanged", std::move(listener)); }
    /// On Enter, or when the field loses the keyboard.
    Disconnect OnEndEdit(Action listener) const { return On("editingFinished", std::move(listener)); }
};

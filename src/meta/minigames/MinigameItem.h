#pragma once

#include "engine/Widgets.h"

/// One symbol of the pick game.
class MinigameItem : public Component {
public:
    void Init(const Sprite& symbol) { m_image.SetSprite(symbol); }

    void SetSelected(const std::string& m_value) { Reveal(m_selectedText, m_value); }
    /// Shows what a symbol that was passed over would have paid.
    void SetNotSelected(int64_t m_value) { Reveal(m_notSelectedText, std::to_string(m_value)); }

    Button m_button{this, "m_button"};

private:
    void Reveal(const Label& label, const std::string& value) {
        m_button.SetInteractable(false);
        label.SetText(value);
        label.SetActive(true);
    }

    Label m_selectedText{this, "m_selectedText"};
    Label m_notSelectedText{this, "m_notSelectedText"};
    Image m_image{this, "m_image"};
};

/*
 * Puts one line of plain text into a label, sets its font size, 72 unless the caller gives
 * another, and then turns the box on.
 */
#pragma once

#include "engine/Widgets.h"

/// One line in a box. Its template hides it.
class MessagePrompt : public Component {
public:
    void SetString(const std::string& message) { text.SetPlainText(message); }
    void Show(const std::string& message) { ShowWithSize(message, 72); }

    void ShowWithSize(const std::string& message, int textSize) {
        SetString(message);
        text.SetFontSize(static_cast<float>(textSize));
        SetActive(true);
    }

private:
    Label text{this, "text"};
};

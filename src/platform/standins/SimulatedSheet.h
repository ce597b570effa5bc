#pragma once

#include "engine/Widgets.h"

/// What a stand-in shows where the real service would draw over the app. It covers every screen, outlives a reload,
/// and works while game time stands still.
class SimulatedSheet : public Component {
public:
    struct Choice {
        std::string caption;
        Action onChosen;
    };

    /// All texts are shown as written.
    struct Content {
        /// What is being simulated, such as "Store".
        std::string service;
        std::string title;
        std::string text;
        /// A picture's name, or empty.
        std::string picture;
        /// The first is the main one. A sheet with no close button whose one choice only closes it is a notice,
        /// which the back key closes by that choice.
        std::vector<Choice> choices;
        /// Gives the sheet a close button.
        Action onDismiss;
    };

    /// A tap closes the sheet, and then runs that one callback.
    static Weak<SimulatedSheet> Show(Content content);

    /// For a countdown, say.
    void SetText(std::string_view text) { GetNode().Set("text", RichText::Escape(text)); }
    /// Runs no callback.
    void Close();

private:
    void Fill(Content content);
    bool IsNotice() const;
    void Finish(Action callback);

    Button closeButton{this, "closeButton", [this] { Finish(m_content.onDismiss); }};
    Node choices{this, "choices"};
    Template choiceTemplate = Field("choiceTemplate");
    Content m_content;
};

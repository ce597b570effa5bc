/*
 * Builds a sheet from its content in the persistent scene and wires each button to one callback.
 * Every button closes the sheet before its callback runs, so a callback can show another sheet.
 */
#include "platform/standins/SimulatedSheet.h"

#include "engine/world/Scenes.h"

Weak<SimulatedSheet> SimulatedSheet::Show(Content content) {
    const auto sheet = Instantiate<SimulatedSheet>(Scenes::Persistent());
    sheet->Fill(std::move(content));
    return sheet;
}

void SimulatedSheet::Fill(Content content) {
    m_content = std::move(content);
    GetNode().Set("service", RichText::Escape(m_content.service));
    GetNode().Set("title", RichText::Escape(m_content.title));
    GetNode().Set("picture", m_content.picture);
    SetText(m_content.text);
    closeButton.SetActive(m_content.onDismiss != nullptr);

    for (const Choice& choice : m_content.choices) {
        // Comparing addresses marks only the first choice as main, even if captions repeat. This
        // relies on the loop using references.
        const Node button = choiceTemplate.With("main", &choice == &m_content.choices.front()).Instantiate(choices);
        button.Set("text", RichText::Escape(choice.caption));
        Button(button).OnClick(Guard([this, choice] { Finish(choice.onChosen); }));
        if (IsNotice()) GetNode().Set("dismissButton", button);
    }
}

bool SimulatedSheet::IsNotice() const {
    // Both callbacks must be absent, so that closing by the back key cannot skip one.
    return !m_content.onDismiss && m_content.choices.size() == 1 && !m_content.choices.front().onChosen;
}

// Takes the callback by value, since the original may belong to the sheet that Close destroys.
void SimulatedSheet::Finish(Action callback) {
    Close();
    Call(std::move(callback));
}

void SimulatedSheet::Close() {
    SetActive(false);
    GetNode().Destroy();
}

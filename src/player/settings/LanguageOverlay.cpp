/*
 * Builds one button for each available language; a tap switches the language, informs the settings
 * screen and closes the list.
 */
#include "player/settings/LanguageOverlay.h"

#include "engine/Localization.h"
#include "player/settings/SettingsOverlay.h"

void LanguageOverlay::OnCreate() {
    for (const std::string& language : Localization::Languages()) {
        const Button button(choice.With("text", language)
                                .With("current", language == Localization::CurrentLanguage())
                                .Instantiate(list));
        // The name is captured by value, because the loop's reference does not outlive its pass.
        button.OnClick(Guard([this, language] { UpdateCurrentLanguage(language); }));
    }
}

void LanguageOverlay::UpdateCurrentLanguage(const std::string& language) {
    Localization::SetLanguage(language);
    SettingsOverlay::Instance()->UpdateLanguage(language);
    Close();
}

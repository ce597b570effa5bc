#pragma once

#include "shell/bases/BaseOverlay.h"

/// Lists the languages that have a term table.
class LanguageOverlay : public BaseOverlay<LanguageOverlay> {
public:
    void UpdateCurrentLanguage(const std::string& language);

private:
    void OnCreate() override;

    Button closeButton{this, "closeButton", &LanguageOverlay::Close};
    Node list{this, "list"};
    Template choice = Field("choice");
};

#pragma once

#include "shell/bases/MonoManager.h"
#include "shell/support/glossary/PList.h"

#include <optional>

/// Glossaries, one file for each scene and language. The popups use the engine's `Localization` instead.
class LocalizationManager : public MonoManager<LocalizationManager> {
public:
    enum class LANGUAGETYPE {
        kLanguage_ENG,
        kLanguage_FRA,
        kLanguage_SPA,
        kLanguage_KOR,
        kLanguage_JPN,
        kLanguage_ITA,
        kLanguage_GER,
        Default
    };

    void Initialize();
    static LANGUAGETYPE LoadLangauge();
    /// Takes effect at the next `SetSceneLocalization`.
    void SetLanguage(LANGUAGETYPE language);
    LANGUAGETYPE Language() const { return m_languageType; }

    void SetSceneLocalization(const std::string& p_className);
    /// From the asset folder.
    const std::string& GetFileAddress();
    /// A missing file gives an empty glossary.
    void LoadGlossaryData();

    std::optional<std::string> GetLocalizedItem(const std::string& key) const;
    void DebugPlistContent() const;

private:
    void OnCreate() override { Initialize(); }

    LANGUAGETYPE m_languageType = LANGUAGETYPE::Default;
    std::string m_cGlossaryFileName;
    std::string m_currentFileName;
    std::string m_fileAddress;
    PList m_localizationDict;
};

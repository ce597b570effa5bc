/*
 * Keeps the chosen language and looks up texts in a glossary file for each scene. The order of
 * calls matters: Initialize or SetLanguage sets the file suffix, SetSceneLocalization builds the
 * path from it and loads the dictionary, and GetLocalizedItem then reads that dictionary.
 */
#include "shell/support/glossary/LocalizationManager.h"

#include "core/Files.h"
#include "engine/world/Application.h"
#include "platform/Preferences.h"

namespace {

constexpr auto languageKey = "localLanguage";

const char* GlossarySuffix(LocalizationManager::LANGUAGETYPE language) {
    using enum LocalizationManager::LANGUAGETYPE;
    switch (language) {
    case kLanguage_FRA: return "_fr.plist";
    case kLanguage_SPA: return "_es.plist";
    case kLanguage_KOR: return "_kr.plist";
    case kLanguage_JPN: return "_jp.plist";
    case kLanguage_ITA: return "_it.plist";
    case kLanguage_GER: return "_de.plist";
    default: return "_en.plist";
    }
}

} // namespace

void LocalizationManager::Initialize() {
    SetLanguage(LoadLangauge());
}

LocalizationManager::LANGUAGETYPE LocalizationManager::LoadLangauge() {
    constexpr int last = static_cast<int>(LANGUAGETYPE::Default);
    // Default serves both as the answer when nothing is saved and as the cap for larger numbers.
    return static_cast<LANGUAGETYPE>(std::min(Preferences::GetInt(languageKey, last), last));
}

void LocalizationManager::SetLanguage(LANGUAGETYPE language) {
    // A loaded dictionary stays in the former language until SetSceneLocalization runs again.
    m_cGlossaryFileName = GlossarySuffix(language);
    m_languageType = language;
    Preferences::SetInt(languageKey, static_cast<int>(language));
}

void LocalizationManager::SetSceneLocalization(const std::string& p_className) {
    // "Lobby" in French gives "Lobby_fr.plist".
    m_currentFileName = p_className + m_cGlossaryFileName;
    // Called for its side effect: it sets m_fileAddress, which the load below reads.
    GetFileAddress();
    LoadGlossaryData();
}

const std::string& LocalizationManager::GetFileAddress() {
    m_fileAddress = "Assets/Resources/Languages/" + m_currentFileName;
    return m_fileAddress;
}

void LocalizationManager::LoadGlossaryData() {
    // A file that cannot be read is parsed as empty text, and the result replaces the previous
    // scene's entries.
    m_localizationDict = ParsePList(Files::Read(Application::AssetDirectory() / m_fileAddress).value_or(""));
}

std::optional<std::string> LocalizationManager::GetLocalizedItem(const std::string& key) const {
    const auto item = m_localizationDict.find(key);
    if (item == m_localizationDict.end()) {
        DebugUtil::log("Key Not Found");
        // A missing key gives no value, so the caller must choose what to show.
        return std::nullopt;
    }
    DebugUtil::log("Contains key: {0}", key);
    return item->second;
}

void LocalizationManager::DebugPlistContent() const {
    for (const auto& [key, value] : m_localizationDict)
        DebugUtil::log("Key: {0} Value: {1}", key, value);
}

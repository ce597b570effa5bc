/*
 * Looks terms up in the table of one current language and fills in their parameters. Translate
 * loads that table on first use and keeps it; SetLanguage drops it, so that the next lookup reads
 * the other file.
 */
#include "engine/Localization.h"

#include "core/Files.h"
#include "core/Model.h"
#include "engine/world/Application.h"

#include <algorithm>

namespace {

using Table = std::map<std::string, std::string>;

std::string currentLanguage = "English";
std::optional<Table> table;

std::filesystem::path TextsDirectory() {
    return Application::AssetDirectory() / "texts";
}

} // namespace

std::string Localization::Translate(const std::string& term, const std::string& fallback,
                                    const Parameters& parameters) {
    if (!table) table = FromJsonText<Table>(Files::Read(TextsDirectory() / (currentLanguage + ".json")).value_or(""));
    const auto translation = table->find(term);
    // An entry with an empty text counts as untranslated and gives the fallback too.
    std::string text = translation == table->end() || translation->second.empty() ? fallback : translation->second;
    // With NAME set to "Ann", "Hi {[NAME]}" becomes "Hi Ann".
    for (const auto& [name, value] : parameters)
        text = Text::Replace(text, std::string("{[").append(name).append("]}"), value);
    return text;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> languages;
    // With an error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(TextsDirectory(), error))
        languages.push_back(file.path().stem());
    std::ranges::sort(languages);
    return languages;
}

std::string Localization::CurrentLanguage() {
    return currentLanguage;
}

void Localization::SetLanguage(const std::string& language) {
    if (std::ranges::count(Languages(), language) == 0) return;
    currentLanguage = language;
    table.reset();
}

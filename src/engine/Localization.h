#pragma once

#include <map>
#include <string>
#include <vector>

/// Term tables: one file a language in assets/texts/, such as English.json, from term to text.
namespace Localization {

using Parameters = std::map<std::string, std::string>;

/// The term in the current language, or else `fallback`. In either, "{[NAME]}" stands for that parameter.
std::string Translate(const std::string& term, const std::string& fallback, const Parameters& parameters = {});

/// Those that have a table.
std::vector<std::string> Languages();
std::string CurrentLanguage();
/// Ignores a language without a table.
void SetLanguage(const std::string& language);

} // namespace Localization

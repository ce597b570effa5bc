/*
 * Keeps the settings as one JSON object in memory and rewrites the whole file after a change.
 * `Load` has to run before the first setter, or that setter would save a file holding nothing but
 * its own value. The object is shared by all the functions without a lock, so they belong on one
 * thread.
 */
#include "platform/Preferences.h"

#include "core/Files.h"
#include "core/Model.h"
#include "engine/world/Application.h"

#include <fmt/format.h>

namespace {

Json values = Json::object();

std::filesystem::path FilePath() {
    return Application::DataDirectory() / "preferences.json";
}

// A failed write only warns: the new value still holds in memory until the app ends.
void Save() {
    if (!Files::Replace(FilePath(), JsonText(values, 2)))
        fmt::print(stderr, "warning: {} cannot be written; preferences will not be kept.\n", FilePath().string());
}

void Set(const std::string& key, const Json& value) {
    // JSON compares 1 and 1.0 as equal, so the kind of number is compared too. Otherwise storing
    // 1.0 over an integer 1 would be skipped, and `GetFloat` would go on giving its default.
    if (Member(values, key) == value && Member(values, key).is_number_float() == value.is_number_float()) return;
    values[key] = value;
    Save();
}

} // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
    return Member(values, key).is_number_integer() ? FromJson(values[key], defaultValue) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    // A whole number in the file, such as 2 rather than 2.0, is not a float and reads as the
    // default.
    return Member(values, key).is_number_float() ? FromJson(values[key], defaultValue) : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Member(values, key).is_string() ? FromJson(values[key], defaultValue) : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, ToJson(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool Preferences::HasKey(const std::string& key) {
    return values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    // Erasing gives the number of keys removed, so a missing key causes no write.
    if (values.erase(key)) Save();
}

void Preferences::DeleteAll() {
    values = Json::object();
    Save();
}

void Preferences::Load() {
    // A missing file counts as an empty object and gives no warning. A damaged one stays on disk
    // until the next save replaces it.
    values = ParseJson(Files::Read(FilePath()).value_or("{}"));
    if (values.is_object()) return;
    fmt::print(stderr, "warning: {} is damaged; starting with the default preferences.\n", FilePath().string());
    values = Json::object();
}

std::map<std::string, std::string> Preferences::All() {
    std::map<std::string, std::string> all;
    for (const auto& [key, value] : values.items())
        all[key] = JsonText(value);
    return all;
}

#pragma once

#include <map>
#include <string>

/// Small values kept between launches, in the clear: never a token, key or receipt. Each change is written at once.
/// A key that is missing, or holds another type, reads as the default.
namespace Preferences {

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Reads the file in the data folder; a damaged one gives the defaults and a warning.
void Load();
/// Every key with its value as JSON text.
std::map<std::string, std::string> All();

} // namespace Preferences

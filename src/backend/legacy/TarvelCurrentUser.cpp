/*
 * Keeps the user's fields and settings in two JSON objects and sends settings to the backend.
 * SetField and SetSetting only add, and only in memory, while SaveSetting overwrites and sends.
 * Both saves report to one static callback that just logs, so a reply may arrive after the user is
 * gone.
 */
#include "backend/legacy/TarvelCurrentUser.h"

#include "backend/legacy/TarvelFacade.h"

#include <stdexcept>

namespace TarvelClient {
namespace {

void AddNew(Json& map, const std::string& key, Json value) {
    // Without this check the assignment below would silently replace the old value.
    if (map.contains(key)) throw std::invalid_argument("The legacy user already has \"" + key + "\".");
    map[key] = std::move(value);
}

} // namespace

void TarvelCurrentUser::Logout() {
    m_isLoggedIn = false;
    // Clearing a JSON object leaves it an empty object, not null, so lookups and additions go on
    // working.
    m_fields.clear();
    m_settings.clear();
}

void TarvelCurrentUser::SetField(const std::string& key, Json value) {
    AddNew(m_fields, key, std::move(value));
}

void TarvelCurrentUser::SetSetting(const std::string& key, Json value) {
    AddNew(m_settings, key, std::move(value));
}

void TarvelCurrentUser::SaveSetting(const std::string& key, const Json& value) {
    if (!m_isLoggedIn) return;
    m_settings[key] = value;
    // The typed value stays in memory, while the service gets text; an object or array goes as
    // JSON.
    Tarvel::UserSetting.Save(key, TextOf(value), SaveSettingsCallback);
}

void TarvelCurrentUser::SaveSettings() const {
    if (m_isLoggedIn && !m_settings.empty()) Tarvel::UserSetting.Save(m_settings, SaveSettingsCallback, "");
}

void TarvelCurrentUser::SaveSettingsCallback(const TarvelCallbackReturn& ret) {
    // SUCCESS alone does not rule out an error inside the reply, so that is looked for separately.
    if (ret.GetCallbackType() != CallbackType::SUCCESS)
        Tarvel::Log("TarvelCurrentUser::SaveSettingsCallback - FAILED");
    else if (ret.HasError())
        Tarvel::Log("TarvelCurrentUser::SaveSettingsCallback - SUCCESS but with error");
    else
        Tarvel::Log("TarvelCurrentUser::SaveSettingsCallback - SUCCESS");
}

} // namespace TarvelClient

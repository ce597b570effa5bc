#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"

namespace TarvelClient {

enum class TarvelCurrentUserType { NONE, FACEBOOK, GUEST, TOTAL };

/// The signed-in user of the legacy backend. The app itself never signs one in.
class TarvelCurrentUser {
public:
    explicit TarvelCurrentUser(TarvelCurrentUserType p_type) : m_currentUserType(p_type) {}

    void Login() { m_isLoggedIn = true; }
    /// Forgets the fields and settings, but not the token.
    void Logout();
    bool IsLoggedIn() const { return m_isLoggedIn; }
    TarvelCurrentUserType GetUserType() const { return m_currentUserType; }
    const std::string& GetToken() const { return m_token; }
    void SetToken(std::string token) { m_token = std::move(token); }

    /// Throws when the key is already there.
    void SetField(const std::string& key, Json value);
    bool HasKey(const std::string& key) const { return m_fields.contains(key); }
    /// Throws when the key is absent or its value is none of T's.
    template <class T>
    T GetField(const std::string& key) const {
        return ConvertTo<T>(m_fields.at(key));
    }

    /// Throws when the key is already there.
    void SetSetting(const std::string& key, Json value);
    void AddSettings(const Json& settings) { m_settings.update(settings); }
    Json& GetSettings() { return m_settings; }
    template <class T>
    bool TryGetSetting(const std::string& key, T& value) const {
        try {
            value = ConvertTo<T>(m_settings.at(key));
            return true;
        } catch (const std::exception&) {
            value = {};
            return false;
        }
    }
    template <class T>
    T GetSetting(const std::string& key) const {
        T value;
        TryGetSetting(key, value);
        return value;
    }

    // These do nothing while the user is logged out. A failed save leaves the setting changed.
    void SaveSetting(const std::string& key, const Json& value);
    void SaveSettings() const;

private:
    static void SaveSettingsCallback(const TarvelCallbackReturn& ret);

    bool m_isLoggedIn = false;
    std::string m_token;
    Json m_fields = Json::object();
    Json m_settings = Json::object();
    TarvelCurrentUserType m_currentUserType;
};

} // namespace TarvelClient

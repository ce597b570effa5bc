/*
 * Keeps the player's ids, name and avatar, with the preferences behind them. A getter answers with
 * the held value and turns to the stored one when the held one is empty; a setter holds the new
 * value and stores it if it is worth keeping. The Apple user is completed from the player's
 * record, so that record has to be loaded first.
 */
#include "backend/login/AppleSignInManager.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "shell/support/Tarvel.h"

namespace {

constexpr const char* nameKey = "ChangedName";
constexpr const char* avatarKey = "Avatar";
constexpr const char* currentAvatarKey = "CurrentAvatar";

std::string HeldOrStored(const std::string& held, const char* key, const std::string& fallback = {}) {
    return held.empty() ? Preferences::GetString(key, fallback) : held;
}

} // namespace

// Ids "a" and "b" give "a_b". With one of them empty the other stands alone, without the
// underscore.
std::string PlayerDataManager::GetMergedId() const {
    if (m_deviceId.empty() || m_advertisingId.empty()) return m_deviceId + m_advertisingId;
    return m_deviceId + "_" + m_advertisingId;
}

// Read from the preferences on first need and held from then on. While none is stored, each call
// looks and logs again.
const std::string& PlayerDataManager::PlayerId() {
    if (m_playerId.empty()) {
        m_playerId = Preferences::GetString("playerId");
        Tarvel::Log("PlayerDataManager||PlayerId was null or empty; now = " + m_playerId, "INFO", "red");
    }
    return m_playerId;
}

std::string PlayerDataManager::PlayerName() const {
    return HeldOrStored(m_playerName, nameKey);
}

// "Guest", in any case and with spaces around it, is held but not stored, so an earlier chosen
// name survives in the preferences.
void PlayerDataManager::SetPlayerName(std::string name) {
    m_playerName = std::move(name);
    const bool isGuest = Text::EqualsIgnoringCase(Text::Trim(m_playerName), "guest");
    if (!m_playerName.empty() && !isGuest) Preferences::SetString(nameKey, m_playerName);
}

std::string PlayerDataManager::Avatar() const {
    return HeldOrStored(m_avatar, avatarKey);
}

// An empty address clears the held one only; Avatar() then answers with the stored one.
void PlayerDataManager::SetAvatar(std::string address) {
    m_avatar = std::move(address);
    if (!m_avatar.empty()) Preferences::SetString(avatarKey, m_avatar);
}

std::string PlayerDataManager::CurrentAvatar() const {
    return HeldOrStored(m_currentAvatar, currentAvatarKey, "default");
}

void PlayerDataManager::SetCurrentAvatar(std::string key) {
    m_currentAvatar = std::move(key);
    if (!m_currentAvatar.empty()) Preferences::SetString(currentAvatarKey, m_currentAvatar);
}

// Apple tells the name and the address at the first sign-in only; after that the backend remembers them.
void PlayerDataManager::CompleteAppleUser() {
    const auto apple = AppleSignInManager::Instance();
    if (!apple) return;
    // A reference, so the changes below land in the manager's own user, which is then saved.
    auto& current = apple->currentUser;
    if (!current) return;
    auto& user = *current;
    if (user.displayName.empty()) {
        user.displayName = player.appleFullName.empty() ? "Apple User" : player.appleFullName;
        m_playerName = Preferences::GetString(nameKey, user.displayName);
    }
    if (user.email.empty()) user.email = player.appleEmail;
    user.SaveUser();
}

/*
 * Keeps the player's switches, the end of the bingo reward and the marks of first use in the
 * device's preferences, so that they outlast a restart. The `Enable` methods change the member and
 * the stored value together, and `InitSettings` reads the stored ones back. Until it has run, the
 * members' own defaults apply, which are all on.
 */
#include "engine/world/Clock.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/support/Profile.h"

namespace {

constexpr const char* musicKey = "EnableMusic";
constexpr const char* soundEffectsKey = "EnableSFX";
constexpr const char* vibrationKey = "EnableVibrate";
constexpr const char* notificationKey = "EnableNotification";
constexpr const char* autoDaubKey = "EnableAutoDaub";
constexpr const char* bingoRewardKey = "bingoRewardExpirationDate";

// A stored number other than 1 reads as off. The fallback becomes 0 or 1 and so passes the same
// comparison.
bool ReadSwitch(const char* key, bool fallback) {
    return Preferences::GetInt(key, fallback) == 1;
}

// Asking uses up the answer: the first call for a theme stores its mark, and later ones return
// false. For a theme named Alpha, "{0}_hasSpun" becomes "Alpha_hasSpun".
bool IsFirstTime(std::string_view keyFormat) {
    const std::string key = Format(keyFormat, Profile::CurrentTheme.Name());
    if (Preferences::HasKey(key)) return false;
    Preferences::SetInt(key, 1);
    return true;
}

} // namespace

void PlayerDataManager::InitSettings() {
    m_IsMusicEnable = ReadSwitch(musicKey, m_IsMusicEnable);
    m_IsSFXEnable = ReadSwitch(soundEffectsKey, m_IsSFXEnable);
    m_IsNotificationEnable = ReadSwitch(notificationKey, m_IsNotificationEnable);
    m_IsVibrateEnable = ReadSwitch(vibrationKey, m_IsVibrateEnable);
    // Unlike the others, this falls back on the player's right to it, not on the member's default.
    // A stored choice still comes first.
    m_IsAutoDaubEnable = ReadSwitch(autoDaubKey, HasAutoDaubBooster());
}

void PlayerDataManager::EnableMusic(bool p_bIsEnable) {
    m_IsMusicEnable = p_bIsEnable;
    Preferences::SetInt(musicKey, p_bIsEnable);
}

void PlayerDataManager::EnableSFX(bool p_bIsEnable) {
    m_IsSFXEnable = p_bIsEnable;
    Preferences::SetInt(soundEffectsKey, p_bIsEnable);
}

void PlayerDataManager::EnableVibrate(bool p_bIsEnable) {
    m_IsVibrateEnable = p_bIsEnable;
    Preferences::SetInt(vibrationKey, p_bIsEnable);
}

void PlayerDataManager::EnableNotification(bool p_bIsEnable) {
    m_IsNotificationEnable = p_bIsEnable;
    Preferences::SetInt(notificationKey, p_bIsEnable);
}

void PlayerDataManager::EnableAutoDaub(bool p_bIsEnable) {
    m_IsAutoDaubEnable = p_bIsEnable;
    // Without the right to it, the switch is on for now but stored as 0, so the next
    // `InitSettings` turns it off.
    Preferences::SetInt(autoDaubKey, p_bIsEnable && HasAutoDaubBooster());
}

void PlayerDataManager::SetBingoRewardExpireDate(DateTime date) {
    m_bingoRewardExpireDate = date;
    // Not in the device's own style, which could change before it is read back.
    Preferences::SetString(bingoRewardKey, date.ToString("yyyy-MM-dd HH:mm:ss"));
}

// Without a stored date the member stays as it was. One that cannot be parsed becomes the earliest
// date, which counts as expired.
void PlayerDataManager::LoadBingoRewardExpireDate() {
    if (!Preferences::HasKey(bingoRewardKey)) return;
    m_bingoRewardExpireDate = DateTime::Parse(Preferences::GetString(bingoRewardKey)).value_or(DateTime::MinValue());
}

// True up to and including the moment of expiry: with a date of 12:00:00, it turns false right
// after.
bool PlayerDataManager::HasWatchedBingoRewardAds() const {
    return m_bingoRewardExpireDate >= Clock::UtcNow();
}

bool PlayerDataManager::IsSlotFirstOpen() {
    return IsFirstTime("{0}_hasOpened");
}

bool PlayerDataManager::IsSlotFirstSpin() {
    // Returning here keeps the event to one for each theme on this device.
    if (!IsFirstTime("{0}_hasSpun")) return false;
    EventManager::Instance()->Record_Slots_MachineFirstSpin(Profile::CurrentTheme.Name());
    return true;
}

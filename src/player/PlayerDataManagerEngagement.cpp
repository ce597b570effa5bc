/*
 * Gathers the player's profile into a list of key and text pairs and hands it to the marketing
 * service in one update, then sends the dates one at a time. The identity rows come first and
 * depend on how the player signed in; the counters and balances follow. Nothing in the player's
 * state is changed here, so the update can be repeated. A figure that cannot be read is left out
 * of the list, not sent as 0, so the service keeps its earlier value.
 */
#include "backend/AWSController.h"
#include "backend/login/AppleSignInManager.h"
#include "backend/login/GoogleSignInManager.h"
#include "core/Format.h"
#include "platform/MarketingSdk.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"

namespace {

using Attributes = MarketingSdk::Attributes;

// Turns each value into text with ToText, so that numbers, flags and strings can share one list.
void Add(Attributes& attributes, std::initializer_list<std::pair<const char*, FormatArgument>> rows) {
    for (const auto& [key, value] : rows)
        attributes.emplace_back(key, ToText(value));
}

// Without a current user this works on a blank one, so the row for the id still goes out, with
// whatever a blank user holds. The name and the address are added only when they are filled.
void AddAppleUser(Attributes& attributes) {
    const auto user = AppleSignInManager::Instance()->currentUser.value_or(AppleSignInManager::AppleUser());
    attributes.emplace_back("appleId", user.userId);
    if (!user.displayName.empty()) attributes.emplace_back("fullName", user.displayName);
    if (!user.email.empty()) attributes.emplace_back("email", user.email);
}

// Unlike the Apple rows, all four go out even when empty.
void AddGoogleUser(Attributes& attributes) {
    const auto user = GoogleSignInManager::Instance()->currentUser.value_or(GoogleSignInManager::GoogleUser());
    Add(attributes, {{"googleId", user.UserId},
                     {"firstName", user.GivenName},
                     {"lastName", user.FamilyName},
                     {"email", user.Email}});
}

// The name comes from the preference that SetPlayerName writes, not from the held name.
// SetPlayerName does not store an empty name or "guest", so a player who has only had such a name
// gets no "name" row.
Attributes IdentityAttributes() {
    Attributes attributes;
    if (Preferences::HasKey("ChangedName")) attributes.emplace_back("name", Preferences::GetString("ChangedName"));
    const auto method = AWSController::Instance()->currentAuthStatus;
    attributes.emplace_back("identityType", EnumName(method));
    if (method == AWSController::AuthType::Apple) AddAppleUser(attributes);
    if (method == AWSController::AuthType::Google) AddGoogleUser(attributes);
    return attributes;
}

// These go through the UserUpdate that takes one key and one value, apart from the text list, so
// each date reaches the service as its own update.
void SendDates(const PlayerDataModel& player) {
    MarketingSdk& marketing = Service<MarketingSdk>();
    marketing.UserUpdate("playerCreated", player.playerCreated);
    // Campaigns are built on this pairing, odd as it is.
    marketing.UserUpdate("freeSpinTimer", player.freeCoinsTimer);
    marketing.UserUpdate("freeCoinsLobbyTimer", player.freeCoinsLobbyTimer);
    marketing.UserUpdate("xpBoosterExpiration", player.boosters.exp.expiresDate);
    marketing.UserUpdate("dropBoosterExpiration", player.boosters.drop.expiresDate);
    marketing.UserUpdate("diamondBoosterExpiration", player.boosters.diamond.expiresDate);
    // The bingo block is optional. Without it no update is sent for this key, and the service
    // keeps what it had.
    if (const auto& bingo = player.boosters.bingo)
        marketing.UserUpdate("bingoAutoDaubBoosterExpiration", bingo->autodaub.expiresDate);
    marketing.UserUpdate("lastLoginDate", player.lastLoginDate);
}

} // namespace

// "entries" takes the submitted count of the first game alone. With no games at all, the 0 becomes
// a filled optional, so the row goes out as 0; an unreadable count gives an empty optional and no
// row. The same test on the biggest win lets a real 0 through, because it asks whether there is a
// number and not whether it is above zero.
void PlayerDataManager::UpdateEngagementUserProperties() {
    Attributes attributes = IdentityAttributes();
    Add(attributes, {
                        {"purchaseCount", PurchaseCount()},
                        {"exp", Experience()},
                        {"playerExpNextLevel", Held(player.playerExpNextLevel)},
                        {"playerLevel", Level()},
                        {"coins", m_coins},
                        {"diamonds", m_diamonds},
                        {"collectiblesCount", player.collectiblesDict.size()},
                        {"collectionsCompletedCount", player.collectiblesCompletedDict.size()},
                        {"furnitureCount", player.furnitureInventoryDict.size()},
                        {"showroomsSubmittedCount", player.furnitureHistoryDict.size()},
                        {"playerUnlockedSlotMachines", player.playerUnlockedSlotMachines.size()},
                        {"notificationsEnabled", m_IsNotificationEnable},
                        {"freeCoinsLobbyTimeRemaining", player.freeCoinsLobbyTimeRemaining},
                        {"freeCoinsLobbySpeedUpShowIn", player.freeCoinsLobbySpeedUpShowIn},
                        {"dailyLogin", DailyLogin()},
                        {"tutorialDone", player.tutorialDone},
                        {"slotsSpinCount", m_slotsSpinCount},
                        {"mysteryGiftsCount", player.mysteryGiftsList.size()},
                    });
    // Entries that cannot be read are left as the marketing service last heard them.
    if (const auto entries = player.entries.empty() ? 0 : player.entries.front().submittedCount.Number())
        Add(attributes, {{"entries", *entries}});
    // A biggest win that cannot be read is left as the marketing service last heard it.
    if (const auto biggest = player.biggest_win.Number()) Add(attributes, {{"biggestCoins", *biggest}});
    // Sends the whole list at once, so a row added to it below this line would not go out.
    Service<MarketingSdk>().UserUpdate(attributes);
    SendDates(player);
}

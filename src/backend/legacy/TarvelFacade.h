#pragma once

#include "backend/legacy/TarvelCurrentUser.h"
#include "backend/legacy/services/AccountServices.h"
#include "backend/legacy/services/GameServices.h"
#include "backend/legacy/services/OfferServices.h"
#include "backend/legacy/services/SocialServices.h"
#include "shell/support/Tarvel.h"

/// The way in to the older in-house backend: `Tarvel::Setting.LoadByCategory("ranking", callback)`.
/// It shares nothing with the gateway: no signing, no retries. Guard a callback that can outlive its screen.
namespace TarvelClient::Tarvel {

inline constexpr TarvelUser User;
inline constexpr TarvelUserSetting UserSetting;
inline constexpr TarvelUserStatistics UserStatistics;
inline constexpr TarvelBan Ban;
inline constexpr TarvelFriendship Friendship;
inline constexpr TarvelInbox Inbox;
inline constexpr TarvelLeaderboards Leaderboards;
inline constexpr TarvelBanner Banner;
inline constexpr TarvelSlotBanner SlotBanner;
inline constexpr TarvelCoupon Coupon;
inline constexpr TarvelGLinks GLinks;
inline constexpr TarvelPurchase Purchase;
inline constexpr TarvelSetting Setting;
inline constexpr TarvelAchievement Achievement;
inline constexpr TarvelQuests Quests;
inline constexpr TarvelJackpot Jackpot;

inline std::optional<TarvelCurrentUser> CurrentUser;
/// Logged in, but with no token yet.
void CreateCurrentUser(TarvelCurrentUserType p_type);
void DestroyCurrentUser();

/// The client-wide token, which only `TarvelBridge` sends.
std::string GetUserToken();
void SetUserToken(std::string token);

// The rows of any controller. Each member of `dict` becomes a field.
void LoadRows(const std::string& controllerUrl, Callback callback);
void LoadRows(const std::string& controllerUrl, const Json& dict, Callback callback);
void SaveRow(const std::string& controllerUrl, const Json& dict, Callback callback);
void SaveUserRow(const std::string& controllerUrl, const Json& dict, Callback callback);

} // namespace TarvelClient::Tarvel

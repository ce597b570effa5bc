/*
 * Declares the switches for the gateway, threading, start-up, sign-in and outside services.
 * AllowAppleLogin and AllowAccountDelete take their default from the running platform, true on
 * IPhone and false elsewhere. Each sign-in provider has separate entries for allowing login and
 * for automatic login, so changing one leaves the other as it is. ShouldSendAttributionInfo stands
 * apart, as its key is built from an argument.
 */
#pragma once

#include "core/Text.h"
#include "platform/RuntimePlatform.h"
#include "services/settings/RemoteSetting.h"

namespace RemoteSettings {

// The gateway.
REMOTE_OVERRIDE(bool, AuthEnabled)
REMOTE_OVERRIDE(int, CredentialsExpireTimeout)
REMOTE_SETTING(bool, ShouldSendDeviceInfo, true)

// Work that may leave the main thread.
REMOTE_SETTING(bool, ParseOnBackgroundThread, true)
REMOTE_SETTING(bool, CognitoAWSCredentialsOnBackgroundThread, false)
REMOTE_SETTING(bool, StringifyOnBackgroundThread, true)
REMOTE_SETTING(bool, PrimeAssetBundlesOnBackgroundThread, false)

// Start-up and focus.
REMOTE_SETTING(bool, GCCollectAndUnloadUnusedAssets, false)
REMOTE_OVERRIDE(float, ReloadTimeoutHours)
REMOTE_SETTING(bool, FollowSystemSleepTimeout, false)
REMOTE_SETTING(bool, MessagingEnabled, true)

// Signing in.
REMOTE_SETTING(bool, FacebookEnabled, false)
REMOTE_OVERRIDE(std::string, FacebookPermissionsRequest)
REMOTE_OVERRIDE(std::string, FacebookFieldsRequest)
REMOTE_SETTING(bool, AllowFacebookLogin, false)
REMOTE_SETTING(bool, AllowFacebookLoginForNewUsers, false)
REMOTE_SETTING(bool, AllowGoogleLogin, true)
REMOTE_SETTING(bool, AllowAppleLogin, CurrentPlatform() == RuntimePlatform::IPhone)
REMOTE_SETTING(bool, AllowFacebookAutoLogin, false)
REMOTE_SETTING(bool, AllowGoogleAutoLogin, true)
REMOTE_SETTING(bool, AllowAppleAutoLogin, true)
REMOTE_SETTING(bool, ShowLogoutButton, true)
REMOTE_SETTING(bool, AllowAccountDelete, CurrentPlatform() == RuntimePlatform::IPhone)
REMOTE_SETTING(bool, IsFacebookUserFriendsPermEnabled, true)
REMOTE_SETTING(std::string, LoginPromptTextOverride, "Please sign in\nto access this feature!")
REMOTE_SETTING(std::string, LoginRewardTextOveride, "Sign in for\n<size=60>500,000</size>\nFREE COINS")

// Outside services.
REMOTE_SETTING(bool, EnableFacebookAppEvents, false)
REMOTE_SETTING(bool, EnableAlternateAttribution, false)
REMOTE_SETTING(bool, EnableAttribution, true)
REMOTE_SETTING(int, AttributionLevelUpEventMax, 50)
REMOTE_SETTING(int, AttributionLevelUpEventMultiple, 1)
REMOTE_SETTING(bool, EnableAttributionAppleConnectEvent, true)
REMOTE_SETTING(bool, EnableAttributionGoogleConnectEvent, false)
REMOTE_SETTING(bool, ShouldDisplayHelpCenter, true)

inline bool ShouldSendAttributionInfo(std::string_view placement) {
    // The key ends in the lowercased placement, so Shop and SHOP both read
    // ShouldSendAttributionInfo_shop. The default is true, so a placement is held back only by a
    // setting that says false. EnableAttribution is a separate setting and is not looked at here.
    return Read("ShouldSendAttributionInfo_" + Text::ToLower(placement), true);
}

} // namespace RemoteSettings

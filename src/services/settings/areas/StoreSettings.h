/*
 * Declares the settings that choose what the shop shows and how ads are loaded. Those with a fixed
 * default, such as ShopShowVideos with true, name it here, while a REMOTE_OVERRIDE entry gives
 * none. Ad unit IDs come in an ordinary, a low memory and a low performance set, with a separate
 * switch for each of the last two. AdsPlacementEnabled differs from the rest, as its key is built
 * from an argument on each call.
 */
#pragma once

#include "core/Text.h"
#include "services/settings/RemoteSetting.h"

namespace RemoteSettings {

// The store.
REMOTE_OVERRIDE(bool, ShopShowVIP)
REMOTE_OVERRIDE(bool, ShopShowMetalVIP)
REMOTE_OVERRIDE(bool, ShopShowBaseVIP)
REMOTE_OVERRIDE(bool, ShopShowCoins)
REMOTE_OVERRIDE(bool, ShopShowBoosters)
REMOTE_OVERRIDE(bool, ShopShowBriefcase)
REMOTE_OVERRIDE(bool, ShopShowGoldenTickets)
REMOTE_SETTING(bool, ShopShowNonCashGoldenTicketOption, true)
REMOTE_OVERRIDE(bool, ShopShowFreeCoins)
REMOTE_OVERRIDE(std::string, ShopDefaultTab)
REMOTE_SETTING(bool, TryValidatingUserCancelledPurchase, true)
REMOTE_SETTING(bool, ShopShowOffers, false)
REMOTE_SETTING(bool, ShopShowSurveys, false)
REMOTE_SETTING(bool, ShopShowVideos, true)
REMOTE_SETTING(std::string, ShopVIPRemoveAdsToggleText, "REMOVE ADS")
REMOTE_OVERRIDE(std::string, ShopOfferReceiveText)
REMOTE_OVERRIDE(std::string, ShopSurveyReceiveText)
REMOTE_OVERRIDE(std::string, ShopVideoReceiveText)

// Ads.
REMOTE_OVERRIDE(int, AdsLowMemoryThreshold)
REMOTE_OVERRIDE(std::string, AdsLowPerformanceDevices)
REMOTE_SETTING(bool, AdsPreloadInterstitial, true)
REMOTE_SETTING(bool, AdsPreloadRewardedVideo, false)
REMOTE_OVERRIDE(bool, AdsUseBackupPlacementSuffix)
REMOTE_OVERRIDE(std::string, AdsInterstitialAdUnitID)
REMOTE_OVERRIDE(std::string, AdsRewardedVideoAdUnitID)
REMOTE_SETTING(bool, AdsDisablePreloadWithLowMemory, false)
REMOTE_OVERRIDE(bool, AdsUseLowMemoryUnitIds)
REMOTE_OVERRIDE(std::string, AdsLowMemoryInterstitialAdUnitID)
REMOTE_OVERRIDE(std::string, AdsLowMemoryRewardedVideoAdUnitID)
REMOTE_OVERRIDE(bool, AdsUseLowPerformanceUnitIds)
REMOTE_OVERRIDE(std::string, AdsLowPerformanceInterstitialAdUnitID)
REMOTE_OVERRIDE(std::string, AdsLowPerformanceRewardedVideoAdUnitID)
REMOTE_SETTING(bool, EnableAdSkipOnTimeout, true)
REMOTE_SETTING(bool, TrackAdNetworkInfo, true)

inline bool AdsPlacementEnabled(std::string_view placement) {
    // A placement Shop reads AdsPlacementEnabled_shop, and a placement that nobody configured
    // counts as enabled.
    return Read("AdsPlacementEnabled_" + Text::ToLower(placement), true);
}

} // namespace RemoteSettings

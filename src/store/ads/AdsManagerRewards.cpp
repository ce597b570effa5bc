/*
 * Plays rewarded ads, singly or in a series, and gives each result to currentRewardCallback. A
 * request shows the loaded ad or waits for a load, and when loading or display fails, certain
 * placements fall back to an interstitial whose own events then report the result. The reward
 * event answers the caller and the later dismissal only tidies up, with m_isRewardEarned linking
 * the two. ValidateRewardedAdWatch stands apart from this flow and posts a watch to the backend.
 */
#include "backend/AWSController.h"
#include "core/Format.h"
#include "platform/Configuration.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "store/ads/AdsManager.h"

// There is one field each for placement and callback, so one request can be pending at a time.
void AdsManager::ShowRewardAd(const std::string& placement, RewardCallback callback) {
    Log("Showing a rewarded ad for " + placement);
    currentRewardPlacement = placement;
    currentRewardCallback = std::move(callback);
    ShowOrLoadRewarded();
}

void AdsManager::ShowOrLoadRewarded() {
    SetUserId();
    if (m_rewarded.IsLoaded())
        return Service<AdSdk>().Show(AdFormat::Rewarded, m_rewarded.adUnitId, currentRewardPlacement);
    // The method is its own continuation: after a successful load it runs again, finds the ad
    // loaded and shows it.
    currentOnRewardLoadedCallback = [this] { ShowOrLoadRewarded(); };
    LoadNow(m_rewarded);
}

void AdsManager::ShowMultipleRewardAd(const std::string& placement, int count, MultiRewardCallback callback) {
    currentMultiRewardCount = 0;
    targetMultiRewardCount = count;
    currentMultiRewardCallback = std::move(callback);
    ShowRewardAd(placement, Guard(&AdsManager::OnMultiRewardAdFinished));
}

void AdsManager::OnMultiRewardAdFinished(bool success, const std::string& status) {
    Log(Format("Ad {0} of {1}: {2}", currentMultiRewardCount + 1, targetMultiRewardCount, status));
    // With a target of 3, the first two successes make the count 1 and 2 and start another ad; the
    // third makes it 3 and ends the series. A failure is not counted, so failing on the second ad
    // reports false with a count of 1.
    if (success && ++currentMultiRewardCount < targetMultiRewardCount)
        return ShowRewardAd(currentRewardPlacement, Guard(&AdsManager::OnMultiRewardAdFinished));
    // Callback and count are reset before the caller hears the result, so it can start a new
    // series from inside the callback.
    Call(Take(currentMultiRewardCallback), success, std::exchange(currentMultiRewardCount, 0), status);
}

bool AdsManager::ShouldUseBackupRewardedAd(std::string_view placement) {
    constexpr std::string_view entries[] = {BINGO_2CARD_ENTRY, BINGO_3CARD_ENTRY, BINGO_4CARD_ENTRY, TOURNAMENT_ENTRY,
                                            SLOT_SPIN};
    // The match is exact; a failure at any other placement goes straight to the caller.
    return std::ranges::count(entries, placement) > 0;
}

void AdsManager::ShowBackupRewardAd() {
    // Set before the load, so that if it fails or times out GiveUpInterstitial knows to answer the
    // reward caller.
    isUsingBackupInterstitial = true;
    Log("Using a backup interstitial for " + currentRewardPlacement);
    if (!m_interstitial.IsLoaded()) {
        currentBackupInterstitialLoadedCallback = [this] { ShowBackupRewardAd(); };
        return LoadNow(m_interstitial);
    }
    EventManager::Instance()->Record_Ad_UsingBackupInterstitial(currentRewardPlacement);
    EndWait();
    ShowInterstitialAd(currentRewardPlacement + (useBackupPlacementSuffix ? "_ALT" : ""));
}

void AdsManager::ValidateRewardedAdWatch(const std::string& placement, ReplyCallback callback) {
    LoadingIndicatorOverlay::Instance()->OpenWithAction(Validate(placement, std::move(callback)));
}

// The arguments are taken by value because the routine suspends, and references could outlive what
// they refer to.
Routine AdsManager::Validate(std::string placement, ReplyCallback callback) {
    // An ad can outlast a reload, and then there is nobody to credit until the login is through.
    co_await Until([] { return PlayerDataManager::Instance() && PlayerDataManager::Instance()->HasPlayer(); });
    const std::string path = FormatPath("rewardedvideo/{0}/{1}", PlayerDataManager::Instance()->PlayerId(), placement);
    // Capturing by reference works here because the routine, which owns the callback, stays
    // suspended until the post is done.
    co_await AWSController::Instance()->SignedPostAsync(path, "", [&](const Json& reply) { Call(callback, reply); });
}

// Takes the callback out before calling it, so it is answered once and may ask for the next ad
// straight away, as OnMultiRewardAdFinished does. Any status but "success" is a failure.
void AdsManager::Report(const std::string& status) {
    Call(Take(currentRewardCallback), status == "success", status);
}

void AdsManager::FallBackOrFail(const std::string& status) {
    // The wait is left open here, as ShowBackupRewardAd ends it when its ad is ready.
    if (currentRewardCallback && ShouldUseBackupRewardedAd(currentRewardPlacement)) return ShowBackupRewardAd();
    EndWait();
    Report(status);
}

void AdsManager::EndRewarded() {
    // A callback still held means that a backup is under way or that the next ad of a series has
    // been requested, and both still need the placement.
    if (!currentRewardCallback) currentRewardPlacement.clear();
    LoadRewarded(LOAD_WAIT, false);
}

void AdsManager::OnRewardedAdLoadedEvent(const AdEvent& event) {
    Log("Rewarded ad loaded");
    m_rewarded.EndLoad(true);
    if (const Action show = Take(currentOnRewardLoadedCallback)) {
        EndWait();
        show();
    }
    EventManager::Instance()->Record_Ad_LoadRewardedVideo(event.adUnitId, currentRewardPlacement, DetailsOf(event));
}

void AdsManager::OnRewardedAdFailedToLoadEvent(const AdEvent& event) {
    Log("Rewarded ad failed to load: " + event.errorMessage);
    m_rewarded.EndLoad(false);
    // When nobody waits for this load, its failure is recorded but no caller is told and no backup
    // starts.
    if (Take(currentOnRewardLoadedCallback)) FallBackOrFail("load_failed");
    EventManager::Instance()->Record_Ad_FailedToLoadRewardedVideo(event.adUnitId, currentRewardPlacement,
                                                                  event.errorCode);
    EndRewarded();
}

void AdsManager::OnRewardedLoadTimeout() {
    if (Take(currentOnRewardLoadedCallback)) FallBackOrFail("load_failed");
    EventManager::Instance()->Record_Ad_LoadTimeoutRewardedVideo(currentRewardPlacement);
    EndRewarded();
}

void AdsManager::OnRewardedAdFailedToDisplayEvent(const AdEvent& event) {
    Log("Rewarded ad failed to display: " + event.errorMessage);
    FallBackOrFail("display_failed");
    EventManager::Instance()->Record_Ad_FailedToDisplayRewardedVideo(
        event.adUnitId, currentRewardPlacement, event.errorCode, event.errorMessage, DetailsOf(event));
    EndRewarded();
}

void AdsManager::OnRewardedAdDisplayedEvent(const AdEvent& event) {
    Log("Rewarded ad displayed");
    EventManager::Instance()->Record_Ad_DisplayRewardedVideo(event.adUnitId, currentRewardPlacement, DetailsOf(event));
    SetAdOnScreen(true);
}

void AdsManager::OnRewardedAdClickedEvent(const AdEvent& event) {
    EventManager::Instance()->Record_Ad_ClickRewardedVideo(event.adUnitId, currentRewardPlacement, DetailsOf(event));
}

void AdsManager::OnRewardedAdDismissedEvent(const AdEvent& event) {
    SetAdOnScreen(false);
    // After an earned reward the caller already has its answer. In a series the callback held by
    // now belongs to the next ad, and reporting "dismissed" would fail that one. The exchange also
    // resets the flag for the next ad.
    if (!std::exchange(m_isRewardEarned, false)) Report("dismissed");
    EventManager::Instance()->Record_Ad_DismissRewardedVideo(event.adUnitId, currentRewardPlacement, DetailsOf(event));
    EndRewarded();
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const AdEvent& event) {
    m_isRewardEarned = true;
    Report("success");
    EventManager::Instance()->Record_Ad_ReceiveRewardedVideoReward(
        event.adUnitId, currentRewardPlacement, event.rewardAmount, event.rewardLabel, DetailsOf(event));
}

void AdsManager::OnRewardedVideoRevenuePaidEvent(const AdEvent& event) {
    if (!RemoteSettings::TrackAdNetworkInfo()) return;
    EventManager::Instance()->Record_Ad_RevenuePaidRewardedVideo(
        event.adUnitId, currentRewardPlacement, Configuration::GetText("ads.ADPLATFORM_NAME"), DetailsOf(event));
}

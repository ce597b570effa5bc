/*
 * Shows interstitial ads and handles the events that follow. A request passes a chain of checks,
 * then either shows the loaded ad or leaves a callback that repeats the request once a load
 * succeeds. A failed load, a load timeout, a failed display and a dismissal all finish in
 * EndInterstitial, which resets the state and asks for the next ad. The same ad also stands in for
 * a rewarded one: isUsingBackupInterstitial marks that case, and the outcome then goes to the
 * reward callback through Report.
 */
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "platform/Configuration.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "store/ads/AdsManager.h"
#include "tutorials/Tutorials.h"

void AdsManager::ShowInterstitialAdWithConstraints(const std::string& placement, std::optional<bool> showOverride) {
    const auto refuse = [&](const char* reason) { Log(Format("Not showing {0}: {1}", placement, reason)); };
    const auto player = PlayerDataManager::Instance();
    if (Tutorials::IsAnyRunning()) return refuse("a tutorial is open");
    if (!player || !player->HasAdsEnabled()) return refuse("ads are disabled for the user");
    if (!RemoteSettings::AdsPlacementEnabled(placement)) return refuse("switched off by the remote settings");
    // An override replaces the cooldown check in both directions: true shows during a cooldown,
    // false refuses even without one.
    if (!showOverride.value_or(!onCooldown)) return refuse("on cooldown");

    if (m_interstitial.IsLoaded()) {
        ShowInterstitialAd(placement);
        // The cooldown runs from the request to show, not from the dismissal. The path that has to
        // load first starts none until its retry gets here.
        StartCooldownTimer(player->WatchAdCooldown().Number().value()); // Readable, as ads are enabled.
        return;
    }
    currentInterstitialPlacement = placement;
    // The retry passes true, so a cooldown begun during the load does not stop it, but the
    // tutorial, player and remote checks run again.
    currentOnInterstitialLoadedCallback = [this, placement] { ShowInterstitialAdWithConstraints(placement, true); };
    LoadNow(m_interstitial);
}

// Also called by ShowBackupRewardAd, which goes past the constraints and starts no cooldown.
void AdsManager::ShowInterstitialAd(const std::string& placement) {
    Log("Showing an interstitial for " + placement);
    SetUserId();
    currentInterstitialPlacement = placement;
    Service<AdSdk>().Show(AdFormat::Interstitial, m_interstitial.adUnitId, placement);
}

void AdsManager::StartCooldownTimer(float seconds) {
    const DateTime end = Clock::UtcNow().AddSeconds(seconds);
    // A running cooldown can be lengthened but not shortened: with 60 seconds left, a request for
    // 30 changes nothing and one for 90 takes over.
    if (currentCooldown && end <= currentCooldownWillEnd) return;
    // Otherwise the old timer would clear onCooldown before the new end.
    currentCooldown.Stop();
    onCooldown = true;
    currentCooldownWillEnd = end;
    currentCooldown = StartRoutine(CooldownTimer(seconds));
}

void AdsManager::StartFirstSlotCooldownTimer() {
    // Without a readable figure no cooldown starts.
    if (const auto seconds = PlayerDataManager::Instance()->NewMachineAdCooldown().Number())
        StartCooldownTimer(*seconds);
}

Routine AdsManager::CooldownTimer(float seconds) {
    Log(Format("CooldownTimer: Starting cooldown of {0:F2} seconds", seconds));
    co_await Seconds(seconds);
    onCooldown = false;
}

void AdsManager::OnInterstitialLoadedEvent(const AdEvent& event) {
    Log("Interstitial loaded");
    m_interstitial.EndLoad(true);
    // A waiting request is either an ordinary one or a backup for a reward. Each callback is taken
    // out of its field before it runs, because it may put itself back if it has to load again.
    for (Action* waiting : {&currentOnInterstitialLoadedCallback, &currentBackupInterstitialLoadedCallback}) {
        if (!*waiting) continue;
        EndWait();
        Take (*waiting)();
    }
    EventManager::Instance()->Record_Ad_LoadInterstitial(event.adUnitId, currentInterstitialPlacement,
                                                         isUsingBackupInterstitial, DetailsOf(event));
}

void AdsManager::OnInterstitialFailedToLoadEvent(const AdEvent& event) {
    Log("Interstitial failed to load: " + event.errorMessage);
    m_interstitial.EndLoad(false);
    // Must come before EndInterstitial, which clears the flag that tells whether a reward caller
    // is waiting.
    GiveUpInterstitial();
    EventManager::Instance()->Record_Ad_FailedToLoadInterstitial(event.adUnitId, currentInterstitialPlacement,
                                                                 event.errorCode, isUsingBackupInterstitial);
    EndInterstitial();
}

void AdsManager::OnInterstitialLoadTimeout() {
    GiveUpInterstitial();
    EventManager::Instance()->Record_Ad_LoadTimeoutInterstitial(currentInterstitialPlacement,
                                                                isUsingBackupInterstitial);
    EndInterstitial();
}

// Drops the requests that waited for this load. An ordinary request just ends its wait, while a
// backup must also answer the reward caller. A load that nobody waited for passes silently.
void AdsManager::GiveUpInterstitial() {
    if (Take(currentOnInterstitialLoadedCallback)) EndWait();
    currentBackupInterstitialLoadedCallback = nullptr;
    if (!isUsingBackupInterstitial) return;
    EndWait();
    Report("load_failed");
}

void AdsManager::OnInterstitialFailedToDisplayEvent(const AdEvent& event) {
    Log("Interstitial failed to display: " + event.errorMessage);
    // Only a backup has a caller to answer; an ordinary interstitial has no result callback.
    if (isUsingBackupInterstitial) Report("display_failed");
    EventManager::Instance()->Record_Ad_FailedToDisplayInterstitial(event.adUnitId, currentInterstitialPlacement,
                                                                    event.errorCode, event.errorMessage,
                                                                    isUsingBackupInterstitial, DetailsOf(event));
    EndInterstitial();
}

void AdsManager::OnInterstitialAdDisplayedEvent(const AdEvent& event) {
    Log("Interstitial displayed");
    EventManager::Instance()->Record_Ad_DisplayInterstitial(event.adUnitId, currentInterstitialPlacement,
                                                            isUsingBackupInterstitial, DetailsOf(event));
    SetAdOnScreen(true);
}

void AdsManager::OnInterstitialAdClickedEvent(const AdEvent& event) {
    EventManager::Instance()->Record_Ad_ClickInterstitial(event.adUnitId, currentInterstitialPlacement,
                                                          isUsingBackupInterstitial, DetailsOf(event));
}

void AdsManager::OnInterstitialDismissedEvent(const AdEvent& event) {
    SetAdOnScreen(false);
    // A backup has no reward event of its own, so its dismissal counts as a watched ad.
    if (isUsingBackupInterstitial) Report("success");
    EventManager::Instance()->Record_Ad_DismissInterstitial(event.adUnitId, currentInterstitialPlacement,
                                                            isUsingBackupInterstitial, DetailsOf(event));
    EndInterstitial();
}

void AdsManager::OnInterstitialRevenuePaidEvent(const AdEvent& event) {
    if (!RemoteSettings::TrackAdNetworkInfo()) return;
    EventManager::Instance()->Record_Ad_RevenuePaidInterstitial(
        event.adUnitId, currentInterstitialPlacement, Configuration::GetText("ads.ADPLATFORM_NAME"), DetailsOf(event));
}

// Runs last in each handler that uses it, since the event records still need the flag and the
// placement.
void AdsManager::EndInterstitial() {
    isUsingBackupInterstitial = false;
    currentInterstitialPlacement.clear();
    LoadInterstitial(LOAD_WAIT, false);
}

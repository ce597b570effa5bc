/*
 * Starts the ad SDK, picks the ad units that suit the device and keeps one interstitial and one
 * rewarded ad loading. SDK callbacks are put into mainThreadQueue, and OnUpdate runs them on the
 * main thread, so the loading state needs no lock of its own. Load starts LoadRoutine, which arms
 * a timeout, and EndLoad closes the attempt and keeps the retry count. Units and handlers must be
 * in place before the first load.
 */
#include "store/ads/AdsManager.h"

#include "core/Format.h"
#include "engine/world/Clock.h"
#include "engine/world/Time.h"
#include "platform/Configuration.h"
#include "platform/Device.h"
#include "platform/MemoryMonitor.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventRecords.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/support/Tarvel.h"

// These ids are the starting values; ChooseUnits may replace them once the SDK is ready.
void AdsManager::OnCreate() {
    m_interstitial.adUnitId = Configuration::GetText("ads.INTERSTITIAL_ADUNITID");
    m_rewarded.adUnitId = Configuration::GetText("ads.REWARDED_ADUNITID");
    Service<MemoryMonitor>().OnLowMemory(Guard(&AdsManager::OnLowMemoryWarning));
}

void AdsManager::Init() {
    Service<AdSdk>().Initialize(Configuration::GetText("ads.SDK_KEY"),
                                Guard([this] { AddToMainThreadQueue([this] { OnInitializeCompleted(); }); }));

    // With a cooldown that cannot be read no interstitial shows (`HasAdsEnabled`), so none is started.
    const auto player = PlayerDataManager::Instance();
    const std::optional<float> cooldown = player->InstallAdCooldown().Number();
    // What is left of the cooldown since the account was created. With 3600 s and an account made
    // 20 minutes ago, 2400 s remain; once it has run out the span is negative and no timer starts.
    const TimeSpan grace = cooldown ? player->PlayerCreated().AddSeconds(*cooldown) - Clock::UtcNow() : TimeSpan();
    if (grace > TimeSpan()) StartCooldownTimer(static_cast<float>(grace.TotalSeconds()));
}

void AdsManager::OnInitializeCompleted() {
    ChooseUnits();
    useBackupPlacementSuffix = RemoteSettings::AdsUseBackupPlacementSuffix(useBackupPlacementSuffix);
    SetUserId();
    // Init runs after every login, but handlers registered twice would handle each event twice.
    if (!std::exchange(m_hasHandlers, true)) RegisterHandlers();
    LoadInterstitial(0, false);
    LoadRewarded(0, false);
}

// Later choices overwrite earlier ones, so on a device that is both low in memory and slow the
// low-performance ids win when both settings are on.
void AdsManager::ChooseUnits() {
    using namespace RemoteSettings;
    std::string& interstitial = m_interstitial.adUnitId;
    std::string& rewarded = m_rewarded.adUnitId;

    interstitial = AdsInterstitialAdUnitID(interstitial);
    rewarded = AdsRewardedVideoAdUnitID(rewarded);
    if (IsLowMemoryDevice()) {
        // hasLowMemoryWarn keeps preloading off when a new login brings the code here again.
        m_interstitial.shouldPreload = AdsPreloadInterstitial() && !hasLowMemoryWarn;
        m_rewarded.shouldPreload = AdsPreloadRewardedVideo() && !hasLowMemoryWarn;
        if (AdsUseLowMemoryUnitIds(false)) {
            interstitial = AdsLowMemoryInterstitialAdUnitID(interstitial);
            rewarded = AdsLowMemoryRewardedVideoAdUnitID(rewarded);
        }
    }
    if (IsLowPerformanceDevice() && AdsUseLowPerformanceUnitIds(false)) {
        interstitial = AdsLowPerformanceInterstitialAdUnitID(interstitial);
        rewarded = AdsLowPerformanceRewardedVideoAdUnitID(rewarded);
    }
}

void AdsManager::RegisterHandlers() {
    using enum AdFormat;
    using enum AdEvent::Kind;
    static constexpr struct {
        AdFormat format;
        AdEvent::Kind kind;
        void (AdsManager::*handle)(const AdEvent&);
    } handlers[] = {
        {Interstitial, Loaded, &AdsManager::OnInterstitialLoadedEvent},
        {Interstitial, LoadFailed, &AdsManager::OnInterstitialFailedToLoadEvent},
        {Interstitial, DisplayFailed, &AdsManager::OnInterstitialFailedToDisplayEvent},
        {Interstitial, Displayed, &AdsManager::OnInterstitialAdDisplayedEvent},
        {Interstitial, Clicked, &AdsManager::OnInterstitialAdClickedEvent},
        {Interstitial, Hidden, &AdsManager::OnInterstitialDismissedEvent},
        {Interstitial, RevenuePaid, &AdsManager::OnInterstitialRevenuePaidEvent},
        {Rewarded, Loaded, &AdsManager::OnRewardedAdLoadedEvent},
        {Rewarded, LoadFailed, &AdsManager::OnRewardedAdFailedToLoadEvent},
        {Rewarded, DisplayFailed, &AdsManager::OnRewardedAdFailedToDisplayEvent},
        {Rewarded, Displayed, &AdsManager::OnRewardedAdDisplayedEvent},
        {Rewarded, Clicked, &AdsManager::OnRewardedAdClickedEvent},
        {Rewarded, Hidden, &AdsManager::OnRewardedAdDismissedEvent},
        {Rewarded, ReceivedReward, &AdsManager::OnRewardedAdReceivedRewardEvent},
        {Rewarded, RevenuePaid, &AdsManager::OnRewardedVideoRevenuePaidEvent},
    };
    for (const auto& handler : handlers) {
        const auto enqueue = [this, handle = handler.handle](const AdEvent& event) {
            // The event is copied, because the reference may not outlive the SDK's callback.
            AddToMainThreadQueue([this, handle, event] { (this->*handle)(event); });
        };
        Service<AdSdk>().On(handler.format, handler.kind, Guard(enqueue));
    }
}

// Does nothing until there is a player with an id and the SDK is initialised, so it can be called
// at either moment.
void AdsManager::SetUserId() const {
    const auto player = PlayerDataManager::Instance();
    if (player && !player->PlayerId().empty() && Service<AdSdk>().IsInitialized())
        Service<AdSdk>().SetUserId(player->PlayerId());
}

void AdsManager::AddToMainThreadQueue(Action action) {
    const std::scoped_lock lock(m_queueLock);
    mainThreadQueue.push_back(std::move(action));
}

void AdsManager::OnUpdate() {
    while (true) {
        std::unique_lock lock(m_queueLock);
        if (mainThreadQueue.empty()) return;
        // The action is taken out and the lock released before it runs. An action that queues
        // another would otherwise lock the same mutex again and hang. Actions added this way still
        // run in the same update.
        const Action action = std::move(mainThreadQueue.front());
        mainThreadQueue.pop_front();
        lock.unlock();
        action();
    }
}

bool AdsManager::IsLowMemoryDevice() {
    lowMemoryDeviceThreshold = RemoteSettings::AdsLowMemoryThreshold(lowMemoryDeviceThreshold);
    const int memory = Service<Device>().Info().systemMemoryMegabytes;
    Log(Format("Device memory {0} MB, threshold {1} MB", memory, lowMemoryDeviceThreshold));
    // The threshold itself counts as low: with 1500, a device with 1500 MB is low and one with
    // 1501 MB is not.
    return memory <= lowMemoryDeviceThreshold;
}

bool AdsManager::IsLowPerformanceDevice() {
    lowPerformanceDevices = RemoteSettings::AdsLowPerformanceDevices(lowPerformanceDevices);
    const std::string model = Text::ToLower(Service<Device>().Info().model);
    if (model.empty()) return false;
    Log(Format("Device model {0}, low-performance models {1}", model, lowPerformanceDevices));
    // One matching part of the name is enough: the list "abc,xyz" covers a model called "phone xyz
    // 2".
    return std::ranges::any_of(Text::Split(lowPerformanceDevices, ","),
                               [&](const std::string& fragment) { return Text::Contains(model, fragment); });
}

void AdsManager::OnLowMemoryWarning() {
    Log("Low memory warning");
    if (!RemoteSettings::AdsDisablePreloadWithLowMemory()) return;
    // With preloading off, CanOffer reports both formats as ready, and an ad is loaded when it is
    // to be shown.
    m_interstitial.shouldPreload = m_rewarded.shouldPreload = false;
    hasLowMemoryWarn = true;
}

bool AdsManager::Supply::IsLoaded() const {
    return Service<AdSdk>().IsReady(format, adUnitId);
}

void AdsManager::Supply::EndLoad(bool succeeded) {
    isLoading = false;
    // Failures in a row are counted, and one success clears them.
    numLoadRetries = succeeded ? 0 : numLoadRetries + 1;
    loadTimeout.Stop();
}

void AdsManager::Load(Supply& supply, float delay, bool force) {
    // With a bound of 3, loads still start at counts 0 to 3 and stop at 4. A forced load resets
    // the count first, but while a load is running it ends in the skip branch like any other.
    const bool skip = !supply.shouldPreload || supply.isLoading || supply.numLoadRetries > maxLoadRetries;
    Log(Format("Load {0}: force {1}, skip {2}, loading {3}", supply.format, force, skip, supply.isLoading));
    if (force && !supply.isLoading)
        supply.numLoadRetries = 0;
    else if (skip)
        return;
    StartRoutine(LoadRoutine(&supply, delay));
}

Routine AdsManager::LoadRoutine(Supply* supply, float delay) {
    // Set before the waits, so that a Load during the delay is skipped.
    supply->isLoading = true;
    Log(Format("Loading {0} in {1} s", supply->format, delay));
    if (supply->format == AdFormat::Rewarded) co_await EndOfFrame();
    if (delay > 0) co_await Seconds(delay);
    Service<AdSdk>().Load(supply->format, supply->adUnitId);
    // A timeout left over from an earlier load would end this one too soon.
    supply->loadTimeout.Stop();
    supply->loadTimeout = StartRoutine(LoadTimeoutRoutine(supply));
}

Routine AdsManager::LoadTimeoutRoutine(Supply* supply) {
    co_await Seconds(LOAD_TIMEOUT);
    if (!supply->isLoading) co_return;
    Log(Format("Loading {0} timed out", supply->format));
    // Ended before the format's handler is called, so that a load started there is not skipped as
    // already running.
    supply->EndLoad(false);
    if (supply->format == AdFormat::Rewarded)
        OnRewardedLoadTimeout();
    else
        OnInterstitialLoadTimeout();
}

// If a load is already running, the spinner opens and that load simply goes on.
void AdsManager::LoadNow(Supply& supply) {
    LoadingIndicatorOverlay::Instance()->Open();
    Load(supply, forcedLoadDelay, true);
}

void AdsManager::EndWait() {
    const auto spinner = LoadingIndicatorOverlay::Exist();
    // A spinner that tracks an action belongs to someone else and stays.
    if (spinner && !LoadingIndicatorOverlay::IsTrackingAction) spinner->Close();
}

void AdsManager::SetAdOnScreen(bool onScreen) {
    // Scale 0 halts game time behind the ad, and 1 restores it, even when there is no audio
    // manager.
    Time::SetScale(onScreen ? 0 : 1);
    if (const auto audio = AudioManager::Instance()) onScreen ? audio->SoundOff(false) : audio->SoundOn(false);
}

AdNetworkDetails AdsManager::DetailsOf(const AdEvent& event) {
    if (!RemoteSettings::TrackAdNetworkInfo()) return {};
    const AdEvent::Info& info = event.info;
    // The values are matched by position, so their order must follow the fields of
    // AdNetworkDetails.
    return {info.adUnitIdentifier,   info.adFormat, info.networkName,      info.networkPlacement, info.placement,
            info.creativeIdentifier, info.revenue,  info.revenuePrecision, info.dspName};
}

void AdsManager::Log(const std::string& text) {
    Tarvel::Log("AdsManager|" + text);
}

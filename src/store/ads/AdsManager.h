#pragma once

#include "core/DateTime.h"
#include "core/Json.h"
#include "engine/Singleton.h"
#include "platform/AdSdk.h"

#include <deque>
#include <mutex>

struct AdNetworkDetails;

/// The app's only door to the ad SDK. Callbacks run on the main thread, may start another ad, and may come after a
/// reload: guard what they display.
class AdsManager : public ComponentSingleton<AdsManager> {
public:
    /// `status` is "success", "dismissed", "load_failed" or "display_failed".
    using RewardCallback = std::function<void(bool success, const std::string& status)>;
    using MultiRewardCallback = std::function<void(bool success, int watched, const std::string& status)>;
    using ReplyCallback = std::function<void(const Json&)>;

    static constexpr auto LOBBY_DOUBLE = "LOBBY_COINS_DOUBLE";
    static constexpr auto LOBBY_SPEEDUP = "LOBBY_COINS_SPEED_UP";
    static constexpr auto SHOP_COINS = "SHOP_COINS";
    static constexpr auto BIGWIN_DOUBLE = "BIG_WIN_DOUBLE";
    static constexpr auto LEVELUP_DOUBLE = "LEVEL_UP_DOUBLE";
    static constexpr auto PROMOCODE_DOUBLE = "PROMO_CODE_DOUBLE";
    static constexpr auto PIGGYBANK_DOUBLE = "PIGGYBANK_DOUBLE";
    static constexpr auto TOURNAMENT_ENTRY = "TOURNAMENT_ENTRY";
    static constexpr auto BINGO_2CARD_ENTRY = "BINGO_2CARD_ENTRY";
    static constexpr auto BINGO_3CARD_ENTRY = "BINGO_3CARD_ENTRY";
    static constexpr auto BINGO_4CARD_ENTRY = "BINGO_4CARD_ENTRY";
    static constexpr auto SLOT_ENTERING = "SLOT_ENTERING";
    static constexpr auto SLOT_LEAVING = "SLOT_LEAVING";
    static constexpr auto SLOT_SPIN = "SLOT_SPIN";
    static constexpr auto BINGO_ENTERING = "BINGO_ENTERING";
    static constexpr auto BINGO_LEAVING = "BINGO_LEAVING";
    static constexpr auto BINGO_NEXTROUND = "BINGO_NEXTROUND";
    static constexpr auto TOURNAMENT_ENTERING = "TOURNAMENT_ENTERING";

    /// After every login.
    void Init();
    void SetUserId() const;
    /// Any thread may call this.
    void AddToMainThreadQueue(Action action);

    bool IsLowMemoryDevice();
    bool IsLowPerformanceDevice();
    void OnLowMemoryWarning();

    /// A forced load ignores the preload switch and the retry bound, but never doubles one that is running.
    void LoadInterstitial(float delay, bool force) { Load(m_interstitial, delay, force); }
    void LoadRewarded(float delay, bool force) { Load(m_rewarded, delay, force); }
    /// Without preloading an ad counts as ready, since showing it loads it.
    bool InterstitialAdReady(bool ignorePreload) const { return ignorePreload || m_interstitial.CanOffer(); }
    bool RewardedAdReady(bool ignorePreload) const { return ignorePreload || m_rewarded.CanOffer(); }

    // Interstitials

    /// `showOverride` takes the cooldown's place; the other rules always hold.
    void ShowInterstitialAdWithConstraints(const std::string& placement, std::optional<bool> showOverride = {});
    void ShowInterstitialAd(const std::string& placement);
    /// Never shortens a running cooldown.
    void StartCooldownTimer(float seconds);
    void StartFirstSlotCooldownTimer();

    // Rewarded ads

    void ShowRewardAd(const std::string& placement, RewardCallback callback);
    void ShowMultipleRewardAd(const std::string& placement, int count, MultiRewardCallback callback);
    static bool ShouldUseBackupRewardedAd(std::string_view placement);
    /// An interstitial in place of the rewarded ad in progress.
    void ShowBackupRewardAd();
    /// `Validate` behind the spinner.
    void ValidateRewardedAdWatch(const std::string& placement, ReplyCallback callback);
    static Routine Validate(std::string placement, ReplyCallback callback);

private:
    static constexpr float LOAD_WAIT = 3;
    static constexpr float LOAD_TIMEOUT = 30;
    static constexpr float forcedLoadDelay = 0.25f;
    static constexpr int maxLoadRetries = 3;

    /// The loading of one format.
    struct Supply {
        bool IsLoaded() const;
        bool CanOffer() const { return !shouldPreload || IsLoaded(); }
        void EndLoad(bool succeeded);

        AdFormat format;
        std::string adUnitId;
        bool shouldPreload = true;
        bool isLoading = false;
        int numLoadRetries = 0;
        RoutineHandle loadTimeout;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void OnInitializeCompleted();
    void ChooseUnits();
    void RegisterHandlers();
    void Load(Supply& supply, float delay, bool force);
    Routine LoadRoutine(Supply* supply, float delay);
    Routine LoadTimeoutRoutine(Supply* supply);
    /// Loads behind the spinner; whoever waits closes it with `EndWait`.
    void LoadNow(Supply& supply);
    static void EndWait();
    static void SetAdOnScreen(bool onScreen);
    static AdNetworkDetails DetailsOf(const AdEvent& event);
    static void Log(const std::string& text);

    Routine CooldownTimer(float seconds);
    void OnInterstitialLoadedEvent(const AdEvent& event);
    void OnInterstitialFailedToLoadEvent(const AdEvent& event);
    void OnInterstitialLoadTimeout();
    void OnInterstitialFailedToDisplayEvent(const AdEvent& event);
    void OnInterstitialAdDisplayedEvent(const AdEvent& event);
    void OnInterstitialAdClickedEvent(const AdEvent& event);
    void OnInterstitialDismissedEvent(const AdEvent& event);
    void OnInterstitialRevenuePaidEvent(const AdEvent& event);
    void GiveUpInterstitial();
    void EndInterstitial();

    void ShowOrLoadRewarded();
    void OnMultiRewardAdFinished(bool success, const std::string& status);
    void OnRewardedAdLoadedEvent(const AdEvent& event);
    void OnRewardedAdFailedToLoadEvent(const AdEvent& event);
    void OnRewardedLoadTimeout();
    void OnRewardedAdFailedToDisplayEvent(const AdEvent& event);
    void OnRewardedAdDisplayedEvent(const AdEvent& event);
    void OnRewardedAdClickedEvent(const AdEvent& event);
    void OnRewardedAdDismissedEvent(const AdEvent& event);
    void OnRewardedAdReceivedRewardEvent(const AdEvent& event);
    void OnRewardedVideoRevenuePaidEvent(const AdEvent& event);
    void FallBackOrFail(const std::string& status);
    void Report(const std::string& status);
    void EndRewarded();

    Supply m_interstitial{AdFormat::Interstitial};
    Supply m_rewarded{AdFormat::Rewarded};
    int lowMemoryDeviceThreshold = 1500;
    std::string lowPerformanceDevices;
    bool hasLowMemoryWarn = false;
    bool m_hasHandlers = false;

    std::string currentInterstitialPlacement;
    Action currentOnInterstitialLoadedCallback;
    bool onCooldown = false;
    DateTime currentCooldownWillEnd;
    RoutineHandle currentCooldown;

    std::string currentRewardPlacement;
    RewardCallback currentRewardCallback;
    /// Also for a step of a run.
    Action currentOnRewardLoadedCallback;
    /// The ad on screen has paid, so by the time it hides `currentRewardCallback` belongs to the next one.
    bool m_isRewardEarned = false;
    int currentMultiRewardCount = 0;
    int targetMultiRewardCount = 0;
    MultiRewardCallback currentMultiRewardCallback;

    bool isUsingBackupInterstitial = false;
    Action currentBackupInterstitialLoadedCallback;
    bool useBackupPlacementSuffix = true;

    std::mutex m_queueLock;
    std::deque<Action> mainThreadQueue;
};

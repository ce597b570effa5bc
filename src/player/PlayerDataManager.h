#pragma once

#include "backend/models/LevelUpModels.h"
#include "core/Amount.h"
#include "player/PlayerDataModel.h"
#include "shell/bases/MonoManager.h"

#include <deque>

/// The signed-in player, and what belongs to this device. The backend owns every value of the record: the app changes
/// its copy so that counters move at once, and takes fresh values from later replies.
class PlayerDataManager : public MonoManager<PlayerDataManager> {
public:
    using Entries = AWSResponseModels::EntriesSubmittedDataModel;
    using UpdateExperienceDelegate = std::function<void(bool p_bAnimate)>;

    struct QueuedLevelUpDataModel {
        AWSResponseModels::LevelUpRewardDataModel levelUpReward;
        std::optional<AWSResponseModels::MysteryGiftDataModel> levelUpMysteryGift;
        std::optional<AWSResponseModels::LevelUpRewardBoosterDataModel> levelUpBooster;
    };

    // The record

    /// Replaces the record and starts the game.
    void InitPlayerLoginData(PlayerDataModel p_player);
    /// Whether a login has delivered a record since the scene was loaded.
    bool HasPlayer() const { return m_hasPlayer; }
    PlayerDataModel& Player() { return player; }

    DateTime PlayerCreated() const { return player.playerCreated; }
    DateTime LastLoginDate() const { return player.lastLoginDate; }
    void SetLastLoginDate(DateTime date) { player.lastLoginDate = date; }
    int DailyLogin() const { return Held(player.dailyLogin); }
    void SetDailyLogin(int streak) { player.dailyLogin = streak; }
    DateTime FreeSpinClaimed() const { return player.freeSpinTimer; }
    void SetFreeSpinClaimed(DateTime date) { player.freeSpinTimer = date; }
    int PurchaseCount() const { return Held(player.purchaseCount); }
    void SetPurchaseCount(int count) { player.purchaseCount = count; }
    bool TutorialDone() const { return player.tutorialDone; }
    void SetTutorialDone(bool done) { player.tutorialDone = done; }
    bool MansionTutorialDone() const { return player.furnitureFtue; }
    void SetMansionTutorialDone(bool done) { player.furnitureFtue = done; }
    /// Runs down with the clock, to 0.
    int64_t FreeCoinLobbyTimeRemaining() const;
    void SetFreeCoinLobbyTimeRemaining(int64_t milliseconds);
    int64_t FreeCoinLobbySpeedUpTimeRemaining() const { return player.freeCoinsLobbySpeedUpShowIn; }
    void SetFreeCoinLobbySpeedUpTimeRemaining(int64_t milliseconds) {
        player.freeCoinsLobbySpeedUpShowIn = milliseconds;
    }
    Count<int> ShopTier() const { return player.ShopTier; }
    void SetShopTier(int tier) { player.ShopTier = tier; }

    // These are changed in place, or assigned through the reference.
    std::vector<SlotsUnlockedDataModel>& UnlockedMachines() { return player.playerUnlockedSlotMachines; }
    FurnitureInventory& FurnitureCount() { return player.furnitureInventoryDict; }
    std::vector<FurnitureDesign>& HistoryFurnitures() { return player.furnitureHistoryDict; }
    CollectiblesInventory& Collectibles() { return player.collectiblesDict; }
    std::map<std::string, std::string>& PlayerAvatars() { return player.avatarDict; }
    std::vector<int>& MysteryGifts() { return player.mysteryGiftsList; }

    const std::map<CollectiblesType, int>& CollectibleCompleted() const { return player.collectiblesCompletedDict; }
    void SetCollectibleCompleted(std::map<CollectiblesType, int> completed);

    // The wallet. It never tests affordability. Spending and crediting refresh the top bar; setting and adding leave
    // that to the caller.

    struct Credits {
        int64_t coins = 0;
        int64_t diamonds = 0;
    };
    /// Whatever a reply pays, whichever screen asked and whether or not it is still open: shown at once, and kept by
    /// a spin that ends later (see `Credited`). A payment below zero of either, past what the wallet can hold, or
    /// spoilt (`Amount`), is refused whole, and logged: whether it was taken.
    bool Credit(Amount<int64_t> coins, Amount<int64_t> diamonds = {});
    /// Whether `Credit` would take the payment now.
    bool CanCredit(Amount<int64_t> coins, Amount<int64_t> diamonds = {}) const;
    /// Every credit so far, summed, so that a balance from an earlier reply can take on those that came since.
    Credits Credited() const { return m_credited; }

    uint64_t Coins() const { return m_coins; }
    void SetCoins(uint64_t coins) { m_coins = coins; }
    /// A balance that a reply gives. One that it leaves out or spoils, below zero or past the counter, leaves the
    /// wallet as it is, with a log line: whether it was set.
    bool SetCoinsFromReply(Amount<int64_t> coins);
    /// Only to show early what a reply will set the wallet to, as a spin shows its win. Anything else is a `Credit`.
    void AddCoins(uint64_t amount) { m_coins += amount; }
    /// Stops at 0.
    void MinusCoins(uint64_t amount);

    int Diamonds() const { return m_diamonds; }
    void SetDiamonds(int diamonds) { m_diamonds = diamonds; }
    /// As `SetCoinsFromReply`.
    bool SetDiamondsFromReply(Amount<int64_t> diamonds);
    /// As `AddCoins`; it stops at the top of the count, which the reply then sets right.
    void AddDiamonds(int amount);
    /// May go below 0.
    void MinusDiamonds(int amount);

    const std::vector<Entries>& DisplayEntries() const { return player.entries; }
    /// Merges by game. A total or multiplier that a reply leaves out or spoils leaves the one held as it was.
    void SetEntries(const std::vector<Entries>& amounts);
    /// To every game. A sum past the count is spoilt, and shows nothing until a reply sets it.
    void AddEntries(int amount);
    void SetEntriesMultiplier(int multiplier);
    /// The first record whose code contains the text, or an empty one.
    Entries GetEntryFromShortCode(std::string_view shortcode) const;

    /// Merges by tournament.
    void SetTournamentPoints(const std::vector<BingoProgressTournamentDataModel>& amounts);
    /// To every tournament, golden or not.
    void AddTournamentPoints(int amount, bool includeGolden = false);
    BingoProgressTournamentDataModel GetTournamentPointsFromTournamentId(std::string_view tournamentId) const;

    // Experience

    int64_t Experience() const { return Held(player.exp); }
    int Level() const { return Held(player.player_level); }
    /// A fraction; not finite when the backend names no next level.
    float Percentage() const { return player.expPercentage; }
    void SetExperience(int64_t exp, int64_t expToLevel, int level);
    /// As a reply gives them: where it leaves out or spoils one of the three, all are kept as they were, for a bar of
    /// one level's experience and another's would mislead. Whether they were set.
    bool SetExperienceFromReply(const Count<int64_t>& exp, const PositiveCount<int64_t>& expToLevel,
                                const PositiveCount<int>& level);
    /// One handler for each listener, which ends with it.
    void AddUpdateExperience(Weak<Tracked> listener, UpdateExperienceDelegate handler);
    void RemoveUpdateExperience(const Weak<Tracked>& listener);

    void AddLevelUpToQueue(AWSResponseModels::LevelUpRewardDataModel levelUpData,
                           std::optional<AWSResponseModels::LevelUpRewardBoosterDataModel> levelUpBoosterData,
                           std::optional<AWSResponseModels::MysteryGiftDataModel> mysteryGiftData);
    /// Shows the queued level-ups one at a time, and ends when the last has closed.
    Routine StartLevelUpQueue();

    // Boosters, VIP and tiers

    DateTime XPBoosterExpirationDate() const { return player.boosters.exp.expiresDate; }
    void SetXPBoosterExpirationDate(DateTime date) { player.boosters.exp.expiresDate = date; }
    DateTime DropBoosterExpirationDate() const { return player.boosters.drop.expiresDate; }
    void SetDropBoosterExpirationDate(DateTime date) { player.boosters.drop.expiresDate = date; }
    DateTime DiamondBoosterExpirationDate() const { return player.boosters.diamond.expiresDate; }
    void SetDiamondBoosterExpirationDate(DateTime date) { player.boosters.diamond.expiresDate = date; }
    DateTime BingoAutoDaubBoosterExpirationDate() const;
    void SetBingoAutoDaubBoosterExpirationDate(DateTime date);
    /// From the booster, or from silver and gold VIP.
    bool HasAutoDaubBooster() const;

    VIPType VIPMetal() const { return player.playerVIP.metal; }
    void SetVIPMetal(VIPType metal) { player.playerVIP.metal = metal; }
    DateTime VIPStartDate() const { return player.playerVIP.startDate; }
    void SetVIPStartDate(DateTime date) { player.playerVIP.startDate = date; }
    DateTime VIPExpirationDate() const { return player.playerVIP.endDate; }
    void SetVIPExpirationDate(DateTime date);
    bool IsVIP() const;
    bool IsVIPOfMetalOrHigher(VIPType metal) const { return IsVIP() && VIPMetal() >= metal; }
    bool IsLowerThanVIPOfMetal(VIPType metal) const { return !IsVIPOfMetalOrHigher(metal); }
    /// The ring of the player's metal, even after the membership has ended.
    Sprite GetVIPAvatarRing() const { return GetVIPAvatarRing(VIPMetal()); }
    Sprite GetVIPAvatarRing(VIPType vipTier) const;

    const std::string& PlayerTier() const { return player.playerTier; }
    void SetPlayerTier(std::string tier) { player.playerTier = std::move(tier); }
    bool IsHigherTier() const;
    /// 0 standard, 1 high limit, 2 high roller. Without a tier, the player's own.
    int GetTierIndex(std::string_view tier = {}) const;
    Sprite GetTierIcon(std::string_view tier = {}) const;
    Sprite GetTierClaimButton() const;

    // Device switches

    void InitSettings();
    bool IsMusicEnable() const { return m_IsMusicEnable; }
    bool isSFXEnable() const { return m_IsSFXEnable; }
    bool isVibrateEnable() const { return m_IsVibrateEnable; }
    bool isNotificationEnable() const { return m_IsNotificationEnable; }
    bool IsAutoDaubEnable() const { return m_IsAutoDaubEnable; }
    void EnableMusic(bool p_bIsEnable);
    void EnableSFX(bool p_bIsEnable);
    void EnableVibrate(bool p_bIsEnable);
    void EnableNotification(bool p_bIsEnable);
    /// Stays on after a restart only for a player who has the right to it.
    void EnableAutoDaub(bool p_bIsEnable);

    // Ads. Cooldowns are in seconds.

    /// Interstitials follow cooldowns that the record gives: one whose cooldowns cannot be read shows none.
    bool HasAdsEnabled() const {
        const InterstitialAdsDataModel& ads = player.interstitialAds;
        return ads.enabled && !ads.firstAdSeconds.Spoilt() && !ads.newMachineAdSeconds.Spoilt() &&
               !ads.cooldownSeconds.Spoilt();
    }
    void SetHasAdsEnabled(bool enabled) { player.interstitialAds.enabled = enabled; }
    Count<float> InstallAdCooldown() const { return player.interstitialAds.firstAdSeconds; }
    Count<float> NewMachineAdCooldown() const { return player.interstitialAds.newMachineAdSeconds; }
    Count<float> WatchAdCooldown() const { return player.interstitialAds.cooldownSeconds; }
    Count<float> BingoRewardCooldown() const { return player.bingoRewardedVideoTimeoutSeconds; }
    std::vector<BingoWatchCostDataModel>& BingoCardWatchCost() { return player.bingoRewardedVideoWatchCost; }
    std::vector<BingoWatchVIPFactorDataModel>& BingoCardVIPCostModifier() { return player.bingoRewardedVideoVipFactor; }
    DateTime BingoRewardExpireDate() const { return m_bingoRewardExpireDate; }
    void SetBingoRewardExpireDate(DateTime date);
    bool HasWatchedBingoRewardAds() const;

    // Each is true once for the current machine on this device.
    bool IsSlotFirstOpen();
    bool IsSlotFirstSpin();
    int SlotsSpinCount() const { return m_slotsSpinCount; }
    void SetSlotsSpinCount(int count) { m_slotsSpinCount = count; }

    // Identity

    const std::string& DeviceId() const { return m_deviceId; }
    /// Empty until the system has answered.
    const std::string& AdvertisingId() const { return m_advertisingId; }
    std::string GetMergedId() const;
    const std::string& PlayerId();
    void SetPlayerId(std::string id) { m_playerId = std::move(id); }
    std::string PlayerName() const;
    void SetPlayerName(std::string name);
    /// The address of the picture.
    std::string Avatar() const;
    void SetAvatar(std::string address);
    const std::string& DefaultAvatar() const { return m_defaultAvatar; }
    void SetDefaultAvatar(std::string address) { m_defaultAvatar = std::move(address); }
    /// The key of the chosen avatar.
    std::string CurrentAvatar() const;
    void SetCurrentAvatar(std::string key);

    // Reported to outside services; nothing sets them yet.
    std::string GCMToken;
    std::string iOSToken;
    std::string LinkedFacebookID;

    void UpdateEngagementUserProperties();

private:
    /// A figure of the record, which holds only numbers (see `PlayerDataModel::FiguresReadable`).
    template <class Figure, class Kind>
    static Figure Held(const ReplyFigure<Figure, Kind>& figure) {
        return figure.Number().value_or(Figure{});
    }

    void OnCreate() override;
    void CompleteAppleUser();
    void LoadBingoRewardExpireDate();

    PlayerDataModel player;
    bool m_hasPlayer = false;
    /// The wallet, which starts from the record's balances; the login refuses a record without them.
    uint64_t m_coins = 0;
    int m_diamonds = 0;
    Credits m_credited;

    std::vector<std::pair<Weak<Tracked>, UpdateExperienceDelegate>> updateExperience;
    std::deque<QueuedLevelUpDataModel> LevelUpQueue;

    std::vector<Sprite> tierIconSprites = Field("tierIconSprites");
    std::vector<Sprite> tierClaimButtonSprites = Field("tierClaimButtonSprites");
    std::vector<Sprite> avatarRingSprites = Field("avatarRingSprites");

    bool m_IsMusicEnable = true;
    bool m_IsSFXEnable = true;
    bool m_IsVibrateEnable = true;
    bool m_IsNotificationEnable = true;
    bool m_IsAutoDaubEnable = true;
    DateTime m_freeCoinsReadyDate;
    DateTime m_bingoRewardExpireDate;
    int m_slotsSpinCount = 0;

    std::string m_deviceId;
    std::string m_advertisingId;
    std::string m_playerId;
    std::string m_playerName;
    std::string m_avatar;
    std::string m_defaultAvatar;
    std::string m_currentAvatar;
};

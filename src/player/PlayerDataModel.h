#pragma once

#include "backend/models/RewardModels.h"
#include "bingo/data/BingoProgressTournamentDataModel.h"
#include "meta/home/Furniture.h"
#include "player/collections/CollectiblesType.h"
#include "slots/engine/catalogue/SlotsUnlockedDataModel.h"

/// Counts by collection and item number. What is missing counts as 0.
using CollectiblesInventory = std::map<CollectiblesType, std::map<int, int>>;

struct BoosterDataModel {
    Count<int> factor;
    /// Unix milliseconds as of the login; `expiresDate` is the one that is kept up to date.
    int64_t expires = 0;
    DateTime expiresDate;
    JSON_FIELDS(factor, expires)
};

struct BingoBoosterDataModel {
    BoosterDataModel autodaub;
    JSON_FIELDS(autodaub)
};

struct PlayerBoosterDataModel {
    BoosterDataModel drop;
    BoosterDataModel exp;
    BoosterDataModel diamond;
    std::optional<BingoBoosterDataModel> bingo;
    JSON_FIELDS(drop, exp, diamond, bingo)
};

struct PlayerVIPDataModel {
    VIPType metal = VIPType::NONE;
    int64_t startEpoch = 0;
    DateTime startDate;
    int64_t endEpoch = 0;
    DateTime endDate;
    JSON_FIELDS(metal, startEpoch, endEpoch)
};

struct InterstitialAdsDataModel {
    Count<float> firstAdSeconds;
    Count<float> newMachineAdSeconds;
    Count<float> cooldownSeconds;
    Count<float> numberSpins;
    bool enabled = false;
    JSON_FIELDS(firstAdSeconds, newMachineAdSeconds, cooldownSeconds, numberSpins, enabled)
};

/// How many rewarded ads a number of bingo cards costs.
struct BingoWatchCostDataModel {
    Count<int> numCards;
    Count<int> cost;
    JSON_FIELDS(numCards, cost)
};

/// How many of those ads a VIP is spared. The metal is in lower case.
struct BingoWatchVIPFactorDataModel {
    std::string metal;
    Count<int> factor;
    JSON_FIELDS(metal, factor)
};

/// The player as the backend knows them. Dates are UTC.
struct PlayerDataModel : AWSResponseModels::BaseResponseModel {
    DateTime playerCreated;
    // The login refuses a record where one of these cannot be read, and later replies set them only where they can
    // be: each held is a number.
    PositiveCount<int> player_level;
    Count<int64_t> exp;
    PositiveCount<int64_t> playerExpNextLevel;
    std::string facebookPhoto;
    std::string appleFullName;
    std::string appleEmail;
    Amount<uint64_t> coins;
    Amount<int> diamond;
    std::vector<BingoProgressTournamentDataModel> bingoTournamentData;
    std::vector<SlotsUnlockedDataModel> playerUnlockedSlotMachines;
    Count<int> dailyLogin;
    DateTime lastLoginDate;
    DateTime freeSpinTimer;
    DateTime freeCoinsLobbyTimer;
    int64_t freeCoinsLobbyTimeRemaining = 0;
    int64_t freeCoinsLobbySpeedUpShowIn = 0;
    DateTime freeCoinsTimer;
    PlayerBoosterDataModel boosters;
    PlayerVIPDataModel playerVIP;
    std::string playerTier;
    bool tutorialDone = false;
    bool furnitureFtue = false;
    Count<int> ShopTier;
    InterstitialAdsDataModel interstitialAds;
    Count<float> bingoRewardedVideoTimeoutSeconds;
    std::vector<BingoWatchCostDataModel> bingoRewardedVideoWatchCost;
    std::vector<BingoWatchVIPFactorDataModel> bingoRewardedVideoVipFactor;
    Count<int> purchaseCount;
    Amount<int64_t> biggest_win;
    /// The key of the avatar.
    int avatar = 0;

    // JSON that travels inside strings.
    std::string submittedEntriesList;
    std::string furnitureCount;
    std::string furnitureHistory;
    std::string collectibles;
    std::string mysteryGifts;
    std::string pavatar;

    JSON_FIELDS_AFTER(BaseResponseModel, playerCreated, player_level, exp, playerExpNextLevel, facebookPhoto,
                      appleFullName, appleEmail, coins, diamond, submittedEntriesList, bingoTournamentData,
                      furnitureCount, furnitureHistory, collectibles, playerUnlockedSlotMachines, dailyLogin,
                      lastLoginDate, freeSpinTimer, freeCoinsLobbyTimer, freeCoinsLobbyTimeRemaining,
                      freeCoinsLobbySpeedUpShowIn, freeCoinsTimer, boosters, playerVIP, playerTier, tutorialDone,
                      furnitureFtue, ShopTier, interstitialAds, bingoRewardedVideoTimeoutSeconds,
                      bingoRewardedVideoWatchCost, bingoRewardedVideoVipFactor, purchaseCount, biggest_win,
                      mysteryGifts, avatar, pavatar)

    // Derived by `InitDataAndInnerJsonStrings`.
    /// A fraction of the experience that the level takes.
    float expPercentage = 0;
    std::vector<AWSResponseModels::EntriesSubmittedDataModel> entries;
    FurnitureInventory furnitureInventoryDict;
    std::vector<FurnitureDesign> furnitureHistoryDict;
    CollectiblesInventory collectiblesDict;
    /// How often each collection was exchanged on this device.
    std::map<CollectiblesType, int> collectiblesCompletedDict;
    /// The levels whose gift is still to be opened.
    std::vector<int> mysteryGiftsList;
    /// "1" for each avatar that the player has taken.
    std::map<std::string, std::string> avatarDict;

    /// Never fails: a text that cannot be read gives an empty structure, and unknown names in it are skipped.
    void InitDataAndInnerJsonStrings();
    void UpdateExpPercentage();
    /// Whether each of the player's own figures can be read, the counts of pieces held among them: a record where one
    /// cannot would start the player from a level, experience, streak or pieces that the backend never gave.
    bool FiguresReadable() const;

    // Each rebuilds its structure from `text`, or from the text already held when that is empty.
    void InitEntries(const std::string& text = {});
    void InitFurnitureInventory(const std::string& text = {});
    void InitFurnitureHistory(const std::string& text = {});
    void InitCollectiblesInventory(const std::string& text = {});

    void InitCollectiblesHistory();
    void SaveCollectiblesHistory() const;
    void InitAvatarInventory();
};

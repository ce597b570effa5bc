/*
 * Shapes the replies to a spin and to a piggy bank claim, and the error for a refused bet.
 * `SpinResponseModel` wraps `SpinDataModel`, which gathers the reels, the player's new figures and
 * what the spin set off. Rewards such as a minigame win or a level-up are optional there, so test
 * them before reading. A jackpot travels beside the spin's data, not inside it.
 */
#pragma once

#include "backend/models/InstantWinModels.h"
#include "backend/models/LevelUpModels.h"
#include "tournaments/TournamentPlayerData.h"

namespace AWSResponseModels {

struct CumulativeDataModel : BaseDataModel {
    Amount<int64_t> cumulativeReward;
    JSON_FIELDS(cumulativeReward)
};

struct PiggyBankRewardDataModel : BaseDataModel {
    bool opened = false;
    bool canOpen = false;
    /// A percent, drawn as the bank's fill: one that cannot be read draws none.
    Count<float> piggyBankFillPercentage;
    JSON_FIELDS(opened, canOpen, piggyBankFillPercentage)
};

struct PiggyBankClaimResponseModel : BaseResponseModel {
    // The common win record, with no members of the bank's own.
    std::optional<BaseInstantWinDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

/// Counts and balances are those after the spin.
struct SpinDataModel : BaseResponseModel {
    /// One list of symbols for each reel.
    std::vector<std::vector<std::string>> wheelList;
    std::vector<std::vector<std::string>> convertedWheelList;
    Count<int> freeSpins;
    PositiveCount<int> playerLevel;
    Count<int64_t> playerExp;
    PositiveCount<int64_t> playerExpNextLevel;
    Amount<int64_t> winAmount;
    Amount<int64_t> coins;
    Amount<int64_t> diamonds;
    Amount<int> droppedDiamonds;
    std::vector<EntriesSubmittedDataModel> submittedEntriesList;
    std::optional<MinigameInstantWinDataModel> instantWinData;
    std::optional<CumulativeDataModel> cumulativeData;
    std::optional<VirtualRewardDataModel> furniture;
    std::optional<VirtualRewardDataModel> collection;
    std::optional<LevelUpRewardDataModel> levelUpRewards;
    std::optional<LevelUpRewardBoosterDataModel> levelUpFreeBoosters;
    std::optional<MysteryGiftDataModel> mysteryBoxData;
    std::optional<PiggyBankRewardDataModel> piggyBankData;
    bool bigWinDoubleRV = false;
    bool levelUpCoinsDoubleRV = false;
    Count<int64_t> score;
    Count<int> numParticipants;
    std::vector<TournamentPlayerData> topPlayersList;
    std::vector<PrizeDataModel> tier1Prize;
    /// Replace the bet ladder of `slotCategoryIndex` with `validBetValues`.
    bool overrideBetAmount = false;
    std::vector<Amount<uint64_t>> validBetValues;
    Count<int> slotCategoryIndex;
    JSON_FIELDS_AFTER(BaseResponseModel, wheelList, convertedWheelList, freeSpins, playerLevel, playerExp,
                      playerExpNextLevel, winAmount, coins, diamonds, droppedDiamonds, submittedEntriesList,
                      instantWinData, cumulativeData, furniture, collection, levelUpRewards, levelUpFreeBoosters,
                      mysteryBoxData, piggyBankData, bigWinDoubleRV, levelUpCoinsDoubleRV, score, numParticipants,
                      topPlayersList, tier1Prize, overrideBetAmount, validBetValues, slotCategoryIndex)
};

struct SpinResponseModel : BaseResponseModel {
    // `SpinDataModel` has a `status` of its own, so a reply holds two: the outer one, which
    // `Succeeded` reads, and the one in here.
    std::optional<SpinDataModel> data;
    std::optional<JackpotInstantWinDataModel> jackpotData;
    JSON_FIELDS_AFTER(BaseResponseModel, data, jackpotData)
};

// Extends the common error, so `errorCode` and `networkErrorCode` can still be read from it. It
// brings the bet ladder and its category under the same names and types as `SpinDataModel`, but
// with no flag like `overrideBetAmount` beside them.
struct InvalidBetAmountErrorResponseModel : ErrorResponseModel {
    std::vector<Amount<uint64_t>> validBetValues;
    Count<int> slotCategoryIndex;
    JSON_FIELDS_AFTER(ErrorResponseModel, validBetValues, slotCategoryIndex)
};

} // namespace AWSResponseModels

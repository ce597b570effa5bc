#pragma once

#include <cstdint>
#include <string>

// The arguments of the recorders that take too many to pass in a row: `Record_Slots_Spin({.bet = 100, ...})`.

/// The device report.
struct CallHomeRecord {
    std::string os{};
    std::string deviceId{};
    std::string advertisingId{};
    std::string localTimezone{};
    std::string deviceModel{};
    std::string operatingSystem{};
    std::string region{};
    std::string appId{};
    std::string appVersion{};
    std::string eventType{};
    std::string identityType{};
};

/// A purchase that the backend has validated. `rewardType` is one of the `CURRENCY_` names, or empty.
struct PurchaseRecord {
    std::string productId{};
    int64_t rewardAmount = 0;
    std::string rewardType{};
    std::string productCategory{};
    std::string productSubcategory{};
    std::string transactionID{};
    std::string transactionReceipt{};
    std::string transactionName{};
    std::string transactionType{};
    std::string productCode{};
    double price = 0;
    std::string currency{};
    int purchaseCount = 0;
    bool isUserCancelled = false;
};

/// What the ad SDK knows of the network that served an ad.
struct AdNetworkDetails {
    std::string adUnitIdentifier{};
    std::string adFormat{};
    std::string networkName{};
    std::string networkPlacement{};
    std::string placement{};
    std::string creativeIdentifier{};
    double revenue = 0;
    std::string revenuePrecision{};
    std::string DspName{};
};

/// One spin. In a tournament `amountWon` is points.
struct SpinRecord {
    std::string gameType{};
    std::string tableType{};
    std::string slotType{};
    int bet = 0;
    int amountWon = 0;
    int amountLost = 0;
    bool isMiniGame = false;
    uint64_t minigameAmountWon = 0;
    std::string minigameCurrencyWon{};
    bool isJackpot = false;
    std::string jackpotType{};
    int jackpotAmountWon = 0;
    int linesWon = 0;
    bool isFreeSpin = false;
    bool isBigWin = false;
    bool bonusItemGet = false;
    std::string bonusItemType{};
    std::string bettingTier{};
    std::string machineType{};
    std::string roundResult{};
    int spinCount = 0;
    int diamondsAwarded = 0;
    int entriesAwarded = 0;
    std::string furnitureAwarded{};
    std::string collectibleAwarded{};
};

/// A hot square of a bingo card, and what it gave.
struct HotSquareRecord {
    std::string shortCode{};
    std::string bingoId{};
    int cardNumber = 0;
    std::string cardLocation{};
    uint64_t coinsAwarded = 0;
    int diamondsAwarded = 0;
    int entriesAwarded = 0;
    std::string furnitureAwarded{};
    std::string furnitureClass{};
    std::string furnitureType{};
    std::string collectibleAwarded{};
    std::string collectibleType{};
    float dollarsAwarded = 0;
    std::string vipMetal{};
    int vipDays = 0;
    int vipHours = 0;
};

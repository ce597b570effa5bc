/*
 * Gives the rest of the game one object to report to, through methods that take plain values or
 * record structs. An ad recorder, for example, turns its arguments into a GameEvent, which puts
 * the player's id first and keeps the other keys in the order given, and hands it to RecordEvent
 * for the SDKs. The private helpers at the end carry what some recorders report besides their
 * event, such as ad revenue. The start balances are shared state: RecordGameEntered has to run
 * before RecordGameClosed, which measures its changes from them.
 */
#pragma once

#include "engine/Singleton.h"
#include "services/events/EventRecords.h"

// Forward declarations are enough because this header uses both types only by const reference. A
// source file that builds an event needs GameEvent.h as well, as AdEvents.cpp shows, and one that
// reads a prize needs that type's full definition.
class GameEvent;
struct PrizeDataModel;

/// Records what the player does: `EventManager::Instance()->Record_Player_OpenNews()`. The names, keys, order and
/// types in catalogue/ are a contract with the analytics back office, odd spellings included.
class EventManager : public ComponentSingleton<EventManager> {
public:
    // Currencies, as the marketing SDK names them.
    static constexpr auto CURRENCY_COINS = "Coins";
    // With auto, these constants are const char* pointers, not strings. Comparing one with a
    // std::string compares the text, but comparing two pointers with == compares addresses, so
    // convert one side to std::string first. They can be passed straight to the const std::string&
    // parameters below.
    static constexpr auto CURRENCY_DIAMONDS = "Diamonds";
    static constexpr auto CURRENCY_ENTRIES = "Entries";
    static constexpr auto CURRENCY_DOLLARS = "Dollars";
    static constexpr auto CURRENCY_S_CARDS = "S Cards";
    static constexpr auto CURRENCY_P_CARDS = "P Cards";
    // The unit is part of this name, so an amount sent under it has to be in hours: a booster of
    // one day is 24, not 1.
    static constexpr auto CURRENCY_DROP_BOOSTER = "2x Drop Booster Hours";
    static constexpr auto CURRENCY_EXP_BOOSTER = "2x EXP Booster Hours";
    static constexpr auto CURRENCY_DIAMOND_BOOSTER = "2x Diamond Booster Hours";
    static constexpr auto CURRENCY_AUTO_DAUB_BOOSTER = "Bingo Auto Daub Booster Hours";
    // VIP time is named in days, while Record_Player_ClaimCashAsVIP and HotSquareRecord carry days
    // and hours apart. The two have to be combined before they fit this unit: 1 day and 12 hours
    // make 1.5, which the double amount of ReportCurrencyGiven can hold.
    static constexpr auto CURRENCY_BRONZE_VIP = "BRONZE VIP Days";
    static constexpr auto CURRENCY_SILVER_VIP = "SILVER VIP Days";
    static constexpr auto CURRENCY_GOLD_VIP = "GOLD VIP Days";

    /// To the marketing SDK, and to the analytics SDK once that is ready. Nothing is kept for later.
    void RecordEvent(const GameEvent& event);

    // Loading, the network and errors.

    void Record_App_StartLoadingScreen();
    void Record_App_EndLoadingScreen();
    void Record_App_DownloadAssetBundle(const std::string& state);
    void Record_App_DownloadAssetBundleSuccess(const std::string& name, const std::string& type);
    void Record_App_DownloadAssetBundleFailed(const std::string& name, const std::string& type,
                                              const std::string& error);
    void Record_App_DownloadAssetBundleFailedRetry(const std::string& name, const std::string& type,
                                                   const std::string& error, int count);
    // The length is a float in minutes, so a caller that measures seconds divides by 60 first: 90
    // seconds is 1.5.
    void Record_App_ApplicationQuit(float sessionLengthMinutes);
    void Record_App_DroppedConnection();
    // The error code is text here, while the ad recorders take an int, which ParamValue keeps as
    // an int64_t. The stored type decides whether the analytics SDK gets a number or a text, so
    // changing a parameter's type can change the data sent.
    void Record_App_NetworkErrorRetry(const std::string& placement, const std::string& message,
                                      const std::string& errorCode, int count);
    void Record_App_NetworkError(const std::string& placement, const std::string& message,
                                 const std::string& errorCode);
    void Record_App_HttpError(const std::string& placement, const std::string& message, const std::string& errorCode);
    void Record_App_CallHome(const CallHomeRecord& report);
    void Record_Error_Generic(const std::string& name, const std::string& info);
    void Record_Error_ZeroCoinBalanceOnLoad(int64_t expected, int64_t prize);

    // Signing in. Names and e-mail addresses are never sent.

    void Record_App_LoginFailed(const std::string& reason, const std::string& loginType, const std::string& error);
    void Record_App_LoginFailedRetry(const std::string& reason, const std::string& loginType, const std::string& error,
                                     int count);
    void Record_App_NewInstall();
    void Record_App_Reinstall();
    void Record_App_NewFederatedIdentity(const std::string& loginType);
    void Record_App_Relogin();
    void Record_Player_GuestLogin();
    void Record_Player_GoogleLogin(const std::string& googleId, const std::string& firstName,
                                   const std::string& lastName, const std::string& email);
    void Record_Player_AppleLogin(const std::string& appleId, const std::string& fullName, const std::string& email);
    // Six strings come before the age, and the compiler can't tell them apart. Check the order at
    // the call: id, first name, last name, e-mail, gender, location.
    void Record_Player_FacebookLogin(const std::string& facebookID, const std::string& firstName,
                                     const std::string& lastName, const std::string& email, const std::string& gender,
                                     const std::string& location, int age);
    void Record_Player_GoogleLogout(const std::string& googleId);
    void Record_Player_AppleLogout(const std::string& appleId);
    void Record_Player_FacebookLogout(const std::string& facebookID);
    // Coin awards are unsigned. A negative int passed here converts silently, -1 becoming
    // 18446744073709551615, so check the sign before the call.
    void Record_Player_GoogleConnect(const std::string& googleId, uint64_t coinsAwarded);
    void Record_Player_AppleConnect(const std::string& appleId, uint64_t coinsAwarded);
    void Record_Player_FacebookConnect(const std::string& facebookID, uint64_t coinsAwarded);

    // Purchases and cash prizes.

    void Record_Player_Initiate_Purchase(const std::string& productId);
    void Record_Player_Process_Purchase(const std::string& productId, const std::string& transactionID,
                                        const std::string& receipt);
    void Record_Player_Validate_Purchase_Post(const std::string& method, const std::string& data, bool isUserCancelled);
    // Fields left out of the record keep their defaults, empty text, 0 or false, so an omitted
    // price looks the same as a price of 0. Designated initializers have to follow the order of
    // the struct's fields: .productId before .price compiles, the reverse does not.
    void Record_Player_Purchase(const PurchaseRecord& purchase);
    // The receipt comes before the transaction id here, the reverse of
    // Record_Player_Process_Purchase. Both are strings, so copying the argument order from one
    // call to the other compiles and swaps the two values.
    void Record_Player_FailedPurchase(const std::string& productId, const std::string& reason,
                                      const std::string& message, const std::string& receipt,
                                      const std::string& transactionID);
    // This takes whole dollars: a fractional amount such as 2.5 converts to 2 on the way in.
    // Record_Bingo_MoneyballReveal and HotSquareRecord use float for dollars instead.
    void Record_Player_ClaimCash(uint64_t dollarsAwarded);
    void Record_Player_ClaimCashAsCoins(uint64_t dollarsOffered, uint64_t coinsAwarded);
    void Record_Player_ClaimCashAsVIP(uint64_t dollarsOffered, const std::string& vipMetalAwarded, int vipDaysAwarded,
                                      int vipHoursAwarded);
    void Record_Player_ClaimCashAsGoldenTickets(uint64_t dollarsOffered, int goldenTicketsAwarded);

    // Bonuses and other rewards.

    void Record_Player_CollectBonus(const std::string& bonusType, const std::string& rewardType, uint64_t rewardAmount,
                                    const std::string& placement, int multiplier = 1,
                                    const std::string& rewardType2 = {}, uint64_t rewardAmount2 = 0,
                                    const std::string& rewardType3 = {}, uint64_t rewardAmount3 = 0);
    void Record_Player_ClaimPromoCode(const std::string& promoCode, uint64_t coinsAwarded, int diamondsAwarded,
                                      int entriesAwarded);
    void Record_Player_SpeedUpBonus(const std::string& bonusType, int minutesRemaining, const std::string& placement);
    void Record_Player_LevelUp(int level, uint64_t coinsAwarded, uint64_t diamondsAwarded,
                               const std::string& levelUpName);
    /// `currency` is "cur3" or "cur4".
    void Record_Briefcase_Purchase(const std::string& productName, const std::string& currency, int price);
    void Record_Briefcase_AwardFurniture(const std::string& furnitureAwarded, const std::string& furnitureClass,
                                         const std::string& furnitureType);
    void Record_Briefcase_AwardCollectible(const std::string& collectibleAwarded, const std::string& collectibleType);
    void Record_Briefcase_AwardDiamonds(int diamondsAwarded);
    void Record_Briefcase_AwardCoins(uint64_t coinsAwarded);
    // Five amounts follow one another and convert to each other implicitly, so a swapped pair
    // compiles. The order is coins, diamonds, entries, scards, pcards.
    void Record_Collection_Track(const std::string& collectionType, uint64_t coinsAwarded, int diamondsAwarded,
                                 int entriesAwarded, int scardsAwarded, int pcardsAwarded);
    void Record_Booster_Track(const std::string& boosterType, int boosterHoursDuration,
                              const std::string& activationLocation, int level);
    void Record_DailyBonus_Track(int loginStreak);
    void Record_DailyBonus_Reset(int previousStreak, int daysOffline);
    void Record_Bonus_ClaimMysteryGift(int level);
    void Record_DesignHome_SubmitShowroom(int timesSubmitted, int sameFurniture, int furnitureNum, int rewardAmount);
    void Record_DesignHome_TrackShare(const std::string& buttonName, int buttonCount);

    // Balances.

    /// Stores the three start balances and records each. `tableType` is the theme's name, or empty for bingo.
    void RecordGameEntered(const std::string& tableType);
    /// Records the three balances, and how they have changed since `RecordGameEntered`.
    void RecordGameClosed(const std::string& tableType, int spinCount);
    void saveCoinsStartBalance();
    void saveDiamondStartBalance();
    void saveEntriesStartBalance();
    void Record_TableGame_StartTable(const std::string& gameType, const std::string& tableType, int startBalance);
    void Record_TableGame_EndTable(const std::string& gameType, const std::string& tableType, int endBalance,
                                   int netBalance, int spinCount);
    // The number of arguments picks the meaning. One is the start balance, two are the end balance
    // and the net change: starting at 500 and ending at 650 gives the calls (500) and (650, 150).
    // Leaving out the second argument at the end still compiles, and is then taken for a start.
    void Record_Player_TrackDiamonds(int startBalance);
    void Record_Player_TrackDiamonds(int endBalance, int netBalance);
    void Record_Player_TrackEntries(int startBalance);
    void Record_Player_TrackEntries(int endBalance, int netBalance);
    void Record_Player_TrackLowCoins(int coinsAmount);
    void Record_Player_TrackOutOfCoins(uint64_t coinsAmount, uint64_t coinsNeeded);

    // Ads.

    void Record_Ad_LoadInterstitial(const std::string& adUnitId, const std::string& placementId, bool isBackup,
                                    const AdNetworkDetails& details);
    void Record_Ad_FailedToLoadInterstitial(const std::string& adUnitId, const std::string& placementId, int errorCode,
                                            bool isBackup);
    void Record_Ad_LoadTimeoutInterstitial(const std::string& placementId, bool isBackup);
    void Record_Ad_FailedToDisplayInterstitial(const std::string& adUnitId, const std::string& placementId,
                                               int errorCode, const std::string& message, bool isBackup,
                                               const AdNetworkDetails& details);
    // Besides the event, a display or click also goes to AttributionManager when attribution is
    // enabled. Nothing in the recorder filters duplicates, so calling it twice for one showing
    // sends both twice.
    void Record_Ad_DisplayInterstitial(const std::string& adUnitId, const std::string& placementId, bool isBackup,
                                       const AdNetworkDetails& details);
    void Record_Ad_ClickInterstitial(const std::string& adUnitId, const std::string& placementId, bool isBackup,
                                     const AdNetworkDetails& details);
    void Record_Ad_DismissInterstitial(const std::string& adUnitId, const std::string& placementId, bool isBackup,
                                       const AdNetworkDetails& details);
    // Reports the impression through ReportAdImpression first and then records the event.
    // adPlatform takes the place of isBackup, so a caller copying the display call has to change
    // the third argument: a bool does not convert to a string.
    void Record_Ad_RevenuePaidInterstitial(const std::string& adUnitId, const std::string& placementId,
                                           const std::string& adPlatform, const AdNetworkDetails& details);
    void Record_Ad_UsingBackupInterstitial(const std::string& placementId);
    // None of the rewarded video recorders takes a backup flag, so their events can't tell a
    // backup ad from a first choice.
    void Record_Ad_LoadRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                     const AdNetworkDetails& details);
    void Record_Ad_FailedToLoadRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                             int errorCode);
    void Record_Ad_LoadTimeoutRewardedVideo(const std::string& placementId);
    void Record_Ad_FailedToDisplayRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                                int errorCode, const std::string& message,
                                                const AdNetworkDetails& details);
    void Record_Ad_DisplayRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                        const AdNetworkDetails& details);
    void Record_Ad_ClickRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                      const AdNetworkDetails& details);
    void Record_Ad_DismissRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                        const AdNetworkDetails& details);
    void Record_Ad_RevenuePaidRewardedVideo(const std::string& adUnitId, const std::string& placementId,
                                            const std::string& adPlatform, const AdNetworkDetails& details);
    // The reward is sent as given, 0 included, and the currency is free text that isn't checked
    // against the CURRENCY_ names.
    void Record_Ad_ReceiveRewardedVideoReward(const std::string& adUnitId, const std::string& placementId,
                                              int rewardAmount, const std::string& currency,
                                              const AdNetworkDetails& details);
    void Record_Ad_Offerwall_Display(const std::string& placementId);
    void Record_Ad_Offerwall_Dismiss(const std::string& placementId);
    void Record_Ad_Offerwall_RewardEarned(const std::string& placementId, int rewardAmount,
                                          const std::string& currency);
    void Record_Ad_Surveywall_Display(const std::string& placementId);
    void Record_Ad_Surveywall_Dismiss(const std::string& placementId);
    void Record_Ad_Surveywall_RewardEarned(const std::string& placementId, int rewardAmount,
                                           const std::string& currency);

    // Slots.

    void Record_Slots_Spin(const SpinRecord& spin);
    void Record_Slots_AddFavorite(const std::string& machineType);
    // The betting tier is an int here and a std::string in SpinRecord, so one value needs a
    // conversion before both can use it.
    void Record_Slots_UnlockMachine(const std::string& machineType, int bettingTier, int diamondCost);
    void Record_Slots_MachineFirstSpin(const std::string& slotType);
    void Record_Slots_TournamentEntry(const std::string& tournament_id, const std::string& payment_method);
    /// A score or rank that cannot be read is left unsaid.
    void Record_Slots_TournamentSubmit(const std::string& tournament_id, std::optional<uint64_t> score,
                                       std::optional<int> rank, const std::string& reason);

    // Bingo.

    void Record_Bingo_JoinRound(const std::string& shortCode, const std::string& bingoId, int numCards,
                                const std::string& tournamentShortCode);
    void Record_Bingo_ResumeRound(const std::string& shortCode, const std::string& bingoId, int numCards);
    void Record_Bingo_CallBingo(const std::string& shortCode, const std::string& bingoId, int cardNumber,
                                const std::string& cardDaubedCells);
    void Record_Bingo_ClaimHotSquareReward(const HotSquareRecord& square);
    void Record_Bingo_MoneyballReveal(const std::string& shortCode, const std::string& bingoId, float dollarValue);
    void Record_Bingo_EndRound(const std::string& shortCode, const std::string& bingoId, int ballsCalled,
                               int moneyballsCalled);
    void Record_Bingo_WinPrize(const std::string& shortCode, const std::string& bingoId, int rank,
                               const PrizeDataModel& prize);

    // Rounds of the table games, and quests.

    void Record_Bingo_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                uint64_t amountWon, uint64_t amountLost, int cardsPlayed, int bingoMissed,
                                int bingoIncorrect, bool isAutoDaub);
    // vpokerType stands third, before the bet. The other round recorders in this section go
    // straight from tableType to the bet, so arguments can't be copied across unchanged.
    void Record_VideoPoker_PlayHand(const std::string& gameType, const std::string& tableType,
                                    const std::string& vpokerType, uint64_t bet, uint64_t amountWon,
                                    uint64_t amountLost, const std::string& combination, bool isGambled);
    // Wins and losses are separate unsigned amounts, so a loss goes into amountLost as a positive
    // number. Passing -100 as amountWon would turn it into 18446744073709551516.
    void Record_Roulette_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                   uint64_t amountWon, uint64_t amountLost, const std::string& betType, bool isRebet);
    // Three flags stand side by side and then a count. A bool and an int convert into each other,
    // so hitTimes given in place of a flag becomes true for anything but 0.
    void Record_Blackjack_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                    uint64_t amountWon, uint64_t amountLost, const std::string& reasonLost,
                                    bool isInsured, bool isDouble, bool isSplit, int hitTimes);
    void Record_Dozer_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                                uint64_t amountWon, uint64_t amountLost, int specialCoin, int wall, int shake);
    // The numbers picked travel as one text, so the caller joins them before the call. A
    // ParamValue holds a single value or a nested bag, not a list.
    void Record_Keno_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t bet,
                               uint64_t amountWon, uint64_t amountLost, int noOfBets, const std::string& numbersPicked,
                               bool isLuckyPick);
    void Record_Baccarat_PlayRound(const std::string& gameType, const std::string& tableType, uint64_t betAmount,
                                   uint64_t amountWon, uint64_t amountLost, const std::string& lostReason, bool isRebet,
                                   bool isDoubleUp);
    void Record_Quest_TrackProgress(const std::string& questId, const std::string& questType);
    void Record_Quest_CompleteQuest(const std::string& questType);

    // Screens, settings and help.

    /// `canvas` is a `GameMode`'s name.
    void Record_Player_Track(const std::string& canvas);
    void Record_Player_OpenNews();
    void Record_Player_CloseNews();
    void Record_Player_OpenSocial(const std::string& currentTab);
    void Record_Player_CloseSocial(const std::string& currentTab);
    void Record_Player_OpenCollection();
    void Record_Player_CloseCollection();
    void Record_Player_OpenHowToWinCash();
    void Record_Player_CloseHowToWinCash();
    void Record_Player_OpenGetCoins(const std::string& activationLocation);
    void Record_Player_CloseGetCoins();
    void Record_Player_OpenInAppMessage(const std::string& campaignId);
    void Record_Player_ChangeSettings(const std::string& option, const std::string& action);
    void Record_Player_EnableNotifications();
    void Record_Player_UpdateEmail(const std::string& email);
    void Record_Player_OpenHelp();
    void Record_Player_CloseHelp();
    void Record_Player_OpenContactUs();
    void Record_Player_OpenLegal();
    void Record_Player_OpenArticle(int64_t articleId);
    void Record_Player_OpenRateApp();
    void Record_Player_SendFeedback();

    // Gifts, invitations and friends.

    void Record_Player_SendGift(const std::string& giftId, const std::string& senderId, const std::string& recipientId,
                                const std::string& senderName);
    // The ids come in the same order as in Record_Player_SendGift: gift, sender, recipient. All
    // three are strings, so a swapped sender and recipient still compile.
    void Record_Player_ClaimGift(const std::string& giftId, const std::string& senderId, const std::string& recipientId,
                                 uint64_t coinsAwarded);
    void Record_Player_MarkInboxItemAsRead(const std::string& inboxItemId);
    void Record_Player_SendInvite(const std::string& senderId, const std::string& inviteChannel);
    // The sender's name stands before the sender's id here, while Record_Player_SendGift has the
    // name last. All five arguments are strings, so the compiler won't notice a wrong order.
    void Record_Player_AcceptInvite(const std::string& referrerUserId, const std::string& senderName,
                                    const std::string& senderId, const std::string& senderPronoun,
                                    const std::string& senderChannel);
    void Record_Player_AddSuggestedFriend(const std::string& friendId);

    // Tutorials.

    void Record_MainLobby_StartTutorial();
    // Each tutorial has a start, a step and an end method, and the caller passes the step number
    // itself; no method here hands one out.
    void Record_MainLobby_TrackTutorial(int tutorialStep);
    void Record_MainLobby_EndTutorial();
    void Record_Slots_StartTutorial();
    void Record_Slots_TrackTutorial(int tutorialStep);
    void Record_Slots_EndTutorial();
    void Record_Bingo_StartTutorial();
    void Record_Bingo_TrackTutorial(int tutorialStep);
    void Record_Bingo_EndTutorial();
    void Record_Tournament_StartTutorial();
    void Record_Tournament_TrackTutorial(int tutorialStep);
    void Record_Tournament_EndTutorial();
    void Record_Sweepstakes_StartTutorial();
    void Record_Sweepstakes_TrackTutorial(int tutorialStep);
    void Record_Sweepstakes_EndTutorial();
    // Registration also takes the placement, in all three calls. Pass the same text each time, or
    // the start, steps and end won't match up.
    void Record_Register_StartTutorial(const std::string& placement);
    void Record_Register_TrackTutorial(const std::string& placement, int tutorialStep);
    void Record_Register_EndTutorial(const std::string& placement);
    void Record_Tutorial_StartTutorial(const std::string& tutorialName);
    void Record_Tutorial_TrackTutorial(const std::string& tutorialName, int tutorialStep);
    void Record_Tutorial_EndTutorial(const std::string& tutorialName);

private:
    // What some recorders send besides their event. An amount of nothing is not reported.
    static void ReportCurrencyGiven(const std::string& currency, double amount);
    // Coins are a double here, while the recorders' coinsAwarded is uint64_t. A double holds whole
    // numbers exactly up to 9007199254740992, and larger ones may be rounded. Unlike the other
    // helpers this one is not static, so it needs an object.
    void ReportWinnings(double coins, int diamonds, int entries);
    static void ReportItemPurchase(const std::string& item, const std::string& currency, int cost);
    static void ReportStorePurchase(const PurchaseRecord& purchase);
    // Called by both revenue-paid ad recorders before they record their event. It gets the full
    // details whatever RemoteSettings says about network info, because that switch is applied
    // later, while the event is built.
    static void ReportAdImpression(const std::string& adPlatform, const AdNetworkDetails& details);
};

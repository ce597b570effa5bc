/*
 * Records rewards the player receives outside the table and bingo events: bonuses, promo codes,
 * level-ups, briefcase items, collections, boosters and showroom submissions. Many methods do two
 * things: they record an event describing the reward, and they pass the amounts to
 * ReportCurrencyGiven under a currency name. ReportWinnings bundles coins, diamonds and entries
 * for sources that can give all three, and adds a separate event for entries. Level-ups also go to
 * attribution when the remote setting is on, and briefcase purchases are reported as spending
 * through ReportItemPurchase.
 */
#include "services/events/EventManager.h"

#include "services/attribution/AttributionManager.h"
#include "services/events/GameEvent.h"
#include "services/settings/RemoteSettings.h"

void EventManager::Record_Player_CollectBonus(const std::string& bonusType, const std::string& rewardType,
                                              uint64_t rewardAmount, const std::string& placement, int multiplier,
                                              const std::string& rewardType2, uint64_t rewardAmount2,
                                              const std::string& rewardType3, uint64_t rewardAmount3) {
    RecordEvent({"brivanacasino.player.collect_bonus",
                 {{"bonusType", bonusType},
                  {"rewardType", rewardType},
                  {"rewardAmount", rewardAmount},
                  {"placement", placement},
                  {"multiplier", multiplier},
                  {"rewardType2", rewardType2},
                  {"rewardAmount2", rewardAmount2}}});
    // Each reward is reported under its own type, in the order given. Nothing is filtered here, so
    // zero amounts are passed on as well.
    ReportCurrencyGiven(rewardType, rewardAmount);
    ReportCurrencyGiven(rewardType2, rewardAmount2);
    ReportCurrencyGiven(rewardType3, rewardAmount3);
}

void EventManager::Record_Player_ClaimPromoCode(const std::string& promoCode, uint64_t coinsAwarded,
                                                int diamondsAwarded, int entriesAwarded) {
    RecordEvent({"brivanacasino.player.claim_promo_code",
                 {{"promoCode", promoCode},
                  {"coinsAwarded", coinsAwarded},
                  {"diamondsAwarded", diamondsAwarded},
                  {"entriesAwarded", entriesAwarded}}});
    // Comes after the promo code event, so when the code gives entries, "receive_entries" follows
    // "claim_promo_code".
    ReportWinnings(coinsAwarded, diamondsAwarded, entriesAwarded);
}

void EventManager::Record_Player_SpeedUpBonus(const std::string& bonusType, int minutesRemaining,
                                              const std::string& placement) {
    RecordEvent({"brivanacasino.player.speed_up_bonus",
                 {{"bonusType", bonusType}, {"minutesRemaining", minutesRemaining}, {"placement", placement}}});
}

void EventManager::Record_Player_LevelUp(int level, uint64_t coinsAwarded, uint64_t diamondsAwarded,
                                         const std::string& levelUpName) {
    RecordEvent({"brivanacasino.player.level_up",
                 {{"level", level},
                  {"coinsAwarded", coinsAwarded},
                  {"diamondsAwarded", diamondsAwarded},
                  {"levelUpName", levelUpName}}});
    // Only attribution depends on the setting. The event and both currency reports are made either
    // way.
    if (RemoteSettings::EnableAttribution())
        AttributionManager::Record_Event_LevelUp(level, coinsAwarded, diamondsAwarded);
    ReportCurrencyGiven(CURRENCY_COINS, coinsAwarded);
    ReportCurrencyGiven(CURRENCY_DIAMONDS, diamondsAwarded);
}

void EventManager::Record_Briefcase_Purchase(const std::string& productName, const std::string& currency, int price) {
    RecordEvent(
        {"brivanacasino.briefcase.purchase", {{"productID", productName}, {"currency", currency}, {"price", price}}});
    // The event keeps the raw currency code, while the item report needs the named currency. A
    // price of 500 in "cur3" is sent as "cur3" in the event and reported as CURRENCY_COINS. Codes
    // other than "cur3" and "cur4" yield an empty name, so a new spending currency has to be added
    // to this choice. The codes match the coin and diamond fields of the bingo prizes.
    ReportItemPurchase(productName,
                       currency == "cur3"   ? CURRENCY_COINS
                       : currency == "cur4" ? CURRENCY_DIAMONDS
                                            : "",
                       price);
}

// Furniture and collectibles have no currency amount, so these two methods record the event and
// report nothing as given, unlike the diamond and coin awards below.
void EventManager::Record_Briefcase_AwardFurniture(const std::string& furnitureAwarded,
                                                   const std::string& furnitureClass,
                                                   const std::string& furnitureType) {
    RecordEvent({"brivanacasino.briefcase.award_furniture",
                 {{"furnitureAwarded", furnitureAwarded},
                  {"furnitureClass", furnitureClass},
                  {"furnitureType", furnitureType}}});
}

void EventManager::Record_Briefcase_AwardCollectible(const std::string& collectibleAwarded,
                                                     const std::string& collectibleType) {
    RecordEvent({"brivanacasino.briefcase.award_collectible",
                 {{"collectibleAwarded", collectibleAwarded}, {"collectibleType", collectibleType}}});
}

void EventManager::Record_Briefcase_AwardDiamonds(int diamondsAwarded) {
    RecordEvent({"brivanacasino.briefcase.award_diamonds", {{"diamondsAwarded", diamondsAwarded}}});
    ReportCurrencyGiven(CURRENCY_DIAMONDS, diamondsAwarded);
}

void EventManager::Record_Briefcase_AwardCoins(uint64_t coinsAwarded) {
    RecordEvent({"brivanacasino.briefcase.award_coins", {{"coinsAwarded", coinsAwarded}}});
    ReportCurrencyGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Collection_Track(const std::string& collectionType, uint64_t coinsAwarded,
                                           int diamondsAwarded, int entriesAwarded, int scardsAwarded,
                                           int pcardsAwarded) {
    // The reports run before the event is recorded, so a collection that gives entries sends
    // "receive_entries" ahead of "collection.track".
    ReportWinnings(coinsAwarded, diamondsAwarded, entriesAwarded);
    ReportCurrencyGiven(CURRENCY_S_CARDS, scardsAwarded);
    ReportCurrencyGiven(CURRENCY_P_CARDS, pcardsAwarded);
    // Only positive amounts become fields, so a collection that gives just 2 diamonds sends its
    // type and "diamondsAwarded". The chain works on a temporary GameEvent, which lives until
    // RecordEvent returns. The card keys are singular, unlike the other award keys.
    RecordEvent(GameEvent("brivanacasino.collection.track", {{"collectionType", collectionType}})
                    .AddIfPositive("coinsAwarded", coinsAwarded)
                    .AddIfPositive("diamondsAwarded", diamondsAwarded)
                    .AddIfPositive("entriesAwarded", entriesAwarded)
                    .AddIfPositive("sCardAwarded", scardsAwarded)
                    .AddIfPositive("pCardAwarded", pcardsAwarded));
}

void EventManager::Record_Booster_Track(const std::string& boosterType, int boosterHoursDuration,
                                        const std::string& activationLocation, int level) {
    RecordEvent({"brivanacasino.booster.track",
                 {{"boosterType", boosterType},
                  {"boosterHoursDuration", boosterHoursDuration},
                  {"activationLocation", activationLocation},
                  {"level", level}}});
    // The booster type doubles as the currency name and its hours as the amount, so a 24-hour
    // booster is reported as 24 units of that type.
    ReportCurrencyGiven(boosterType, boosterHoursDuration);
}

void EventManager::Record_DailyBonus_Track(int loginStreak) {
    RecordEvent({"brivanacasino.daily_bonus.track", {{"loginStreak", loginStreak}}});
}

// The keys are written with underscores here, unlike the camel case of the streak event above.
// Anything reading both events has to use each spelling as it is sent.
void EventManager::Record_DailyBonus_Reset(int previousStreak, int daysOffline) {
    RecordEvent(
        {"brivanacasino.daily_bonus.reset", {{"previous_streak", previousStreak}, {"days_offline", daysOffline}}});
}

void EventManager::Record_Bonus_ClaimMysteryGift(int level) {
    RecordEvent({"brivanacasino.bonus.claim_mystery_gift", {{"level", level}}});
}

// The furniture number is sent as "furnitureCount". The reward has no currency field in the event,
// but the report below counts it as coins.
void EventManager::Record_DesignHome_SubmitShowroom(int timesSubmitted, int sameFurniture, int furnitureNum,
                                                    int rewardAmount) {
    RecordEvent({"brivanacasino.design_home.submit_showroom",
                 {{"timesSubmitted", timesSubmitted},
                  {"sameFurniture", sameFurniture},
                  {"furnitureCount", furnitureNum},
                  {"rewardAmount", rewardAmount}}});
    ReportCurrencyGiven(CURRENCY_COINS, rewardAmount);
}

void EventManager::Record_DesignHome_TrackShare(const std::string& buttonName, int buttonCount) {
    RecordEvent({"brivanacasino.design_home.track_share", {{"buttonName", buttonName}, {"buttonCount", buttonCount}}});
}

// Shared by the promo code, collection and hot square methods. Coins arrive as a double, so 64-bit
// amounts passed in stay exact up to 2^53, that is 9007199254740992, and may be rounded beyond it.
void EventManager::ReportWinnings(double coins, int diamonds, int entries) {
    ReportCurrencyGiven(CURRENCY_COINS, coins);
    ReportCurrencyGiven(CURRENCY_DIAMONDS, diamonds);
    ReportCurrencyGiven(CURRENCY_ENTRIES, entries);
    // Entries get an event of their own besides the currency report. With 1000 coins, 0 diamonds
    // and 5 entries, three reports are made, followed by one event carrying 5. With no entries the
    // reports are still made but this event is left out.
    if (entries > 0) RecordEvent({"brivanacasino.player.receive_entries", {{"entriesAwarded", entries}}});
}

/*
 * Records game events through EventManager and compares the lines that reach the marketing,
 * analytics and attribution services with the expected text. A test calls Record methods and then
 * Sent(), which returns what was logged since the previous read, so an expectation covers just the
 * calls in between. ElementsAre checks order and count too, so an extra line fails the test.
 * Marketing lines come from the start, analytics lines only after StartAnalytics(). Player, game
 * mode, tournament flag and remote settings are shared state that must be set before the event
 * that depends on them.
 */
#include "core/Text.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "prizes/PrizeDataModel.h"
#include "services/crash/CrashReportManager.h"
#include "services/engagement/EngagementManager.h"
#include "services/events/EventManager.h"
#include "services/events/GameEvent.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// There is no player and the analytics service is not ready, until a test says otherwise.
class EventsTest : public AppTest {
protected:
    // The fields are initialized before this body runs, so EventManager is asked for first. The
    // closing Sent() skips whatever was logged during setup.
    EventsTest() {
        EngagementManager::Instance();
        Sent();
    }

    // The last step discards the lines read so far, including those of events recorded earlier in
    // the test. Call Sent() first if they matter.
    void StartAnalytics() {
        CrashReportManager::Instance()->Init();
        pilot.Frames(2);
        Sent();
    }

    /// What the services have received since the last call.
    std::vector<std::string> Sent() {
        auto lines = pilot.Events();
        // std::exchange returns the old count, which is how many lines to drop, and stores the new
        // total. With 3 lines seen and 5 logged, the first 3 are erased, 2 are returned and m_seen
        // becomes 5. This relies on the log never getting shorter.
        lines.erase(lines.begin(), lines.begin() + std::exchange(m_seen, std::ssize(lines)));
        return lines;
    }

    // The exact line for an event. The name goes without its prefix, and the parameters are the
    // raw JSON between the braces, in the order they are sent.
    static std::string Marketing(const std::string& name, const std::string& parameters) {
        return R"(marketing event {"name":"brivanacasino.)" + name + R"(","parameters":{)" + parameters + "}}";
    }

    // The closing quote is part of the match, so "player.track" does not accept
    // "player.track_diamonds".
    static auto IsMarketing(const std::string& name) {
        return StartsWith(R"(marketing event {"name":"brivanacasino.)" + name + '"');
    }

    // The amount is text because its spelling is checked too: a whole number is expected as 2.0,
    // not 2.
    static std::string Given(const std::string& currency, const std::string& amount) {
        return R"(marketing currencyGiven {"currency":")" + currency + R"(","amount":)" + amount + "}";
    }

    Weak<EventManager> events = EventManager::Instance();

private:
    // Number of log lines that Sent() has already passed.
    ptrdiff_t m_seen = 0;
};

TEST_F(EventsTest, EachServiceGetsItsOwnTypesInTheOrderAdded) {
    StartAnalytics();
    // Having a type makes this a null string and not a bare nullptr. It serves below as a value,
    // which is accepted, and as a key, which is refused.
    const char* none = nullptr;
    GameEvent event("brivanacasino.a.b", {{"twice", 1},
                                          {"flag", true},
                                          {"none", none},
                                          {"long", int64_t{-5'000'000'000}},
                                          {"unsigned", UINT64_MAX},
                                          {"float", 12.5f}});
    // The second "twice" replaces the value 1 but keeps the first position in the output. The
    // added hundredth of a second shows up as .010.
    event.AddParam("when", DateTime(2024, 3, 5, 7, 8, 9).AddSeconds(0.01)).AddParam("twice", 5);
    events->RecordEvent(event);

    // Marketing gets every value as text and keeps the dots in the name. Analytics gets
    // underscores in the name and plain numbers for int, int64_t and float, but text for the flag,
    // the date and UINT64_MAX, which is beyond the range of int64_t.
    EXPECT_THAT(
        Sent(),
        ElementsAre(Marketing("a.b",
                              R"("twice":"5","flag":"True","none":"","long":"-5000000000",)"
                              R"("unsigned":"18446744073709551615","float":"12.5","when":"2024-03-05 07:08:09.010")"),
                    R"(analytics event {"name":"brivanacasino_a_b","parameters":{"twice":5,"flag":"True","none":"",)"
                    R"("long":-5000000000,"unsigned":"18446744073709551615","float":12.5,)"
                    R"("when":"2024-03-05 07:08:09.010"}})"));
    EXPECT_THROW(GameEvent(""), std::invalid_argument);
    EXPECT_THROW(event.AddParam(none, 1), std::invalid_argument);
}

TEST_F(EventsTest, LengthsAreCappedInCharactersForEachService) {
    StartAnalytics();
    // The letter é takes two bytes in UTF-8, so a cap that counted bytes would cut these values at
    // half the expected length.
    const auto repeated = [](size_t count) { return Text::Replace(std::string(count, 'x'), "x", "é"); };
    const std::string key(50, 'k');
    events->RecordEvent({"brivanacasino." + std::string(200, 'n'), {{key.c_str(), repeated(150)}}});

    // The prefix has 14 characters, so marketing names end at 14 + 177 = 191 and analytics names
    // at 14 + 26 = 40. Analytics also cuts the key from 50 to 40 and the value from 150 to 100,
    // while marketing keeps both whole.
    EXPECT_THAT(Sent(),
                ElementsAre(Marketing(std::string(177, 'n'), '"' + key + R"(":")" + repeated(150) + '"'),
                            R"(analytics event {"name":"brivanacasino_)" + std::string(26, 'n') +
                                R"(","parameters":{")" + key.substr(0, 40) + R"(":")" + repeated(100) + R"("}})"));
}

TEST_F(EventsTest, EarlyEventsLackThePlayerAndNeverReachAnalytics) {
    // The exact match shows that no playerId is sent while there is no player, and that "Standby"
    // is reported as "Lobby".
    events->Record_Player_Track("Standby");
    EXPECT_THAT(Sent(), ElementsAre(Marketing("player.track", R"("canvas":"Lobby")")));

    StartAnalytics();
    PlayerDataManager::Create();
    PlayerDataManager::Instance()->SetPlayerId("p1");
    // 0.125 lies halfway between two hundredths and is expected as 0.12, not 0.13.
    events->Record_App_ApplicationQuit(0.125f);
    EXPECT_THAT(Sent(),
                ElementsAre(Marketing("app.application_quit", R"("playerId":"p1","sessionLengthMinutes":"0.12")"),
                            StartsWith("analytics event")));
    // Reads the whole log, because StartAnalytics() would have discarded an early event that was
    // sent late. The underscore is the analytics spelling, so the marketing line "player.track"
    // does not match.
    EXPECT_THAT(pilot.Events(), Not(Contains(HasSubstr("player_track"))));
}

TEST_F(EventsTest, RewardsAreCreditedOnlyWhenThereAreAny) {
    // The zero Coins produce no currencyGiven line, while Diamonds and Entries do. The event
    // itself comes first and does not mention the Entries.
    events->Record_Player_CollectBonus("Promo", "Coins", 0, "CODE", 1, "Diamonds", 2, "Entries", 5);
    EXPECT_THAT(Sent(), ElementsAre(AllOf(IsMarketing("player.collect_bonus"), Not(HasSubstr("Entries"))),
                                    Given("Diamonds", "2.0"), Given("Entries", "5.0")));

    // Zero and -1 both count as nothing awarded: they give neither a currency line nor a
    // parameter. Unlike the bonus above, the credits come before the event.
    events->Record_Collection_Track("Cars", 0, -1, 50, 0, 1);
    EXPECT_THAT(Sent(),
                ElementsAre(Given("Entries", "50.0"), Marketing("player.receive_entries", R"("entriesAwarded":"50")"),
                            Given("P Cards", "1.0"),
                            Marketing("collection.track",
                                      R"("collectionType":"Cars","entriesAwarded":"50","pCardAwarded":"1")")));

    // An unknown code such as "cur9" still sends the purchase, with an empty currency.
    for (const auto& [code, currency] : {std::pair("cur3", "Coins"), {"cur4", "Diamonds"}, {"cur9", ""}}) {
        events->Record_Briefcase_Purchase("Gold", code, 7);
        EXPECT_THAT(Sent().back(),
                    HasSubstr(std::string(R"("item":"Gold","currency":")") + currency + R"(","cost":7)"));
    }
}

TEST_F(EventsTest, ATournamentSpinHasPointsAndMovesNoCurrency) {
    const SpinRecord spin{.bet = 100, .amountLost = 100, .diamondsAwarded = 3, .entriesAwarded = 2};
    // A normal spin reports its bet as a purchase of 100 Coins and its awards as currency given.
    // Nothing was won, so there is no line giving Coins.
    events->Record_Slots_Spin(spin);
    EXPECT_THAT(
        Sent(),
        ElementsAre(AllOf(IsMarketing("slots.spin"), HasSubstr(R"("coinsWon":"0","coinsLost":"100")")),
                    HasSubstr(R"("item":"brivanacasino.slots.spin","currency":"Coins","cost":100,"quantity":1)"),
                    Given("Diamonds", "3.0"), Given("Entries", "2.0"), IsMarketing("player.receive_entries")));

    // The same method now sends a single event under another name. The 40 won are points, and the
    // 3 diamonds cause no currency line.
    Profile::SetOnTournament(1);
    events->Record_Slots_Spin({.bet = 100, .amountWon = 40, .spinCount = 9, .diamondsAwarded = 3});
    EXPECT_THAT(Sent(), ElementsAre(AllOf(IsMarketing("slots.tournament_spin"),
                                          EndsWith(R"("spinCount":"9","pointsWon":"40"}})"))));
}

TEST_F(EventsTest, BingoEventsNameOnlyWhatWasWon) {
    // The days are sent as "0" beside the 12 hours, so a VIP award names both units even when one
    // is zero.
    events->Record_Bingo_ClaimHotSquareReward(
        {.cardLocation = "B2", .furnitureClass = "Sofa", .dollarsAwarded = 0.5f, .vipMetal = "GOLD", .vipHours = 12});
    EXPECT_THAT(Sent(), ElementsAre(Given("Dollars", "0.5"),
                                    EndsWith(R"("cardLocation":"B2","dollarsAwarded":"0.5","vipAwarded":"GOLD",)"
                                             R"("vipDaysAwarded":"0","vipHoursAwarded":"12"}})")));

    // The zero cur3 is left out, and cur4 becomes diamondsAwarded. Of the two cards in cur10, the
    // event names BINGO_P_CARD. The single expected line also shows that this call reports no
    // currency as given.
    events->Record_Bingo_WinPrize("S", "B", 1, FromJsonText<PrizeDataModel>(R"({"cur3": 0, "cur4": 4, "cur10": [
        {"type": "BINGO_S_CARD"}, {"type": "VIP", "metal": "GOLD", "days": 1}, {"type": "BINGO_P_CARD"}]})"));
    EXPECT_THAT(Sent(), ElementsAre(EndsWith(R"("currentRank":"1","diamondsAwarded":"4","cardAwarded":"BINGO_P_CARD",)"
                                             R"("vipAwarded":"GOLD","vipDaysAwarded":"1","vipHoursAwarded":"0"}})")));
}

TEST_F(EventsTest, TableGamesNameTheirTableTheirStakesAndTheirOwnDetails) {
    // The parameters most table games begin with. Video poker puts its own type between tableType
    // and betAmount, so its expectation is written out in full.
    const std::string table = R"("gameType":"g","tableType":"t","betAmount":"5","coinsWon":"7","coinsLost":"2",)";
    events->Record_Bingo_PlayRound("g", "t", 5, 7, 2, 4, 1, 0, true);
    events->Record_VideoPoker_PlayHand("g", "t", "jacks", 5, 7, 2, "FLUSH", false);
    events->Record_Roulette_PlayRound("g", "t", 5, 7, 2, "RED", true);
    events->Record_Blackjack_PlayRound("g", "t", 5, 7, 2, "BUST", false, true, false, 3);
    events->Record_Dozer_PlayRound("g", "t", 5, 7, 2, 1, 2, 3);
    events->Record_Keno_PlayRound("g", "t", 5, 7, 2, 6, "1,2,3", false);
    events->Record_Baccarat_PlayRound("g", "t", 5, 7, 2, "TIE", true, false);
    events->Record_Quest_TrackProgress("q1", "daily");
    events->Record_Quest_CompleteQuest("daily");
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            Marketing("bingo.play_round", table + R"("cardsPlayed":"4","numbersMissed":"1","numbersIncorrect":"0",)"
                                                  R"("isAutoDaub":"True")"),
            Marketing("video_poker.play_hand", R"("gameType":"g","tableType":"t","videoPokerType":"jacks",)"
                                               R"("betAmount":"5","coinsWon":"7","coinsLost":"2",)"
                                               R"("combination":"FLUSH","isGambled":"False")"),
            Marketing("roulette.play_round", table + R"("betType":"RED","isRebet":"True")"),
            Marketing("blackjack.play_hand", table + R"("lostReason":"BUST","isInsured":"False","isDoubleUp":"True",)"
                                                     R"("isSplit":"False","hitTimes":"3")"),
            Marketing("dozer.play_round", table + R"("specialCoinCount":"1","wallCount":"2","shakeCount":"3")"),
            Marketing("keno.play_round", table + R"("betCount":"6","numbersPicked":"1,2,3","isLuckyPick":"False")"),
            Marketing("baccarat.play_round", table + R"("lostReason":"TIE","isRebet":"True","isDoubleUp":"False")"),
            Marketing("quest.track_progress", R"("questID":"q1","questType":"daily")"),
            Marketing("quest.complete_quest", R"("questType":"daily")")));
}

TEST_F(EventsTest, AGamesNetChangeIsRightEvenBeyondThirtyTwoBits) {
    PlayerDataManager::Create();
    const auto player = PlayerDataManager::Instance();
    Profile::SetGameMode(GameMode::Bingo);
    // The balance is 6442450943. Reduced to 32 bits or capped at INT32_MAX, it gives 2147483647
    // either way, which is the start balance expected below. After 25 more coins two capped
    // balances would differ by 0, so the expected net of 25 shows that the change survives the
    // narrowing.
    player->SetCoins((uint64_t{1} << 32) + INT32_MAX);
    player->SetDiamonds(10);
    events->RecordGameEntered("");
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"("gameType":"Bingo","tableType":"","startBalance":"2147483647")"),
                                    AllOf(IsMarketing("player.track_diamonds"), HasSubstr(R"("startBalance":"10")")),
                                    AllOf(IsMarketing("player.track_entries"), HasSubstr(R"("startBalance":"0")"))));
    EXPECT_EQ(Preferences::GetInt("startBalance"), INT32_MAX);

    player->AddCoins(25);
    player->SetDiamonds(7);
    events->RecordGameClosed("", 4);
    // Diamonds went from 10 to 7, so their net change is negative: 7 - 10 = -3.
    EXPECT_THAT(Sent(),
                ElementsAre(HasSubstr(R"("netBalance":"25","spinCount":"4")"),
                            HasSubstr(R"("endBalance":"7","netBalance":"-3")"), IsMarketing("player.track_entries")));
}

TEST_F(EventsTest, APurchaseReachesEveryServiceAndItsReceiptIsNeverKept) {
    // The payload is JSON inside a JSON string, as the escaped quotes show. The word PRIVATE marks
    // both inner values so that a leak of either can be found in the log.
    const std::string receipt = R"({"Payload": "{\"json\": \"PRIVATE\", \"signature\": \"PRIVATE\"}"})";
    StartAnalytics();
    PurchaseRecord purchase{.productId = "pack",
                            .rewardAmount = 1000,
                            .rewardType = "Coins",
                            .transactionReceipt = receipt,
                            .price = 4.99,
                            .currency = "USD"};
    events->Record_Player_Purchase(purchase);
    EXPECT_THAT(Sent(), ElementsAre(IsMarketing("player.purchase"),
                                    EndsWith(R"("price":"4.99","currency":"USD","purchaseCount":0}})"),
                                    StartsWith("attribution transaction"),
                                    EndsWith(R"("reward":{"currency":"Coins","amount":1000}})")));

    // With no reward type and a cancelled purchase, the marketing event still goes out and carries
    // the flag.
    purchase.rewardType = "";
    purchase.isUserCancelled = true;
    events->Record_Player_Purchase(purchase);
    const auto sent = Sent();
    EXPECT_THAT(sent.front(), EndsWith(R"("isUserCancelled":"True"}})"));
    EXPECT_THAT(sent.back(), EndsWith(R"("price":4.99,"currencyCode":"USD"})"));

    events->Record_Player_Process_Purchase("pack", "t1", receipt);
    events->Record_Player_Validate_Purchase_Post("iap/p1/pack", receipt, false);
    events->Record_Player_FailedPurchase("pack", "Unknown", "", receipt, "t1");
    // Searches the whole log, not just the last three calls, so both purchases above are covered
    // as well.
    EXPECT_THAT(pilot.Events(), Each(Not(HasSubstr("PRIVATE"))));
}

TEST_F(EventsTest, AnImpressionIsLoggedFirstOnceAnalyticsIsReady) {
    const AdNetworkDetails details{
        .adUnitIdentifier = "unit", .adFormat = "INTER", .networkName = "net", .revenue = 0.25};
    // Before analytics is ready, the marketing event is the only line. The same kind of record
    // below gives three, with ad_impression ahead of the others.
    events->Record_Ad_RevenuePaidRewardedVideo("id", "Lobby", "hub", details);
    EXPECT_THAT(Sent(), ElementsAre(IsMarketing("ad.revenue_paid_rewarded_video")));

    StartAnalytics();
    events->Record_Ad_RevenuePaidInterstitial("id", "Lobby", "hub", details);
    EXPECT_THAT(Sent(), ElementsAre(R"(analytics event {"name":"ad_impression","parameters":{"ad_platform":"hub",)"
                                    R"("ad_source":"net","ad_unit_name":"unit","ad_format":"INTER","value":0.25,)"
                                    R"("currency":"USD"}})",
                                    IsMarketing("ad.revenue_paid_interstitial"),
                                    HasSubstr(R"("revenue":0.25,"revenuePrecision":"","DspName":"")")));
}

TEST_F(EventsTest, RemoteSwitchesTrimWhatIsSent) {
    // The 500 coins add a currency line, and the 0 of the Apple call does not. The Apple call
    // sends an attribution event, which the Google call does not.
    events->Record_Player_GoogleConnect("g", 500);
    EXPECT_THAT(Sent(), ElementsAre(Marketing("player.google_connect", R"("googleID":"g")"), Given("Coins", "500.0")));
    events->Record_Player_AppleConnect("a", 0);
    EXPECT_THAT(Sent(), ElementsAre(IsMarketing("player.apple_connect"), StartsWith("attribution event")));
    events->Record_Ad_DisplayInterstitial("id", "Lobby", true, {});
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("DspName"), HasSubstr("id_Lobby_True")));

    // Repeats calls made above with the switches off, starting from an emptied reading. The
    // attribution event disappears, the interstitial keeps just its three own parameters, and a
    // failed purchase sends the marketing event alone. The settings apply at once, with no frame
    // in between.
    pilot.Stage(R"({"marketing": {"settings": {"EnableAttribution": false, "TrackAdNetworkInfo": false,
                                               "TryValidatingUserCancelledPurchase": false}}})");
    events->Record_Player_AppleConnect("a", 0);
    events->Record_Ad_DisplayInterstitial("id", "Lobby", true, {});
    events->Record_Player_FailedPurchase("pack", "Unknown", "", "receipt", "t1");
    EXPECT_THAT(
        Sent(),
        ElementsAre(IsMarketing("player.apple_connect"),
                    Marketing("ad.display_interstitial", R"("adUnitId":"id","placementId":"Lobby","isBackup":"True")"),
                    Marketing("player.failed_purchase", R"("productID":"pack","reason":"Unknown","message":"")")));
}

} // namespace

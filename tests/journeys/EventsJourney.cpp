#include "backend/login/CasinoServer.h"
#include "backend/login/Identity.h"
#include "core/Text.h"
#include "platform/Preferences.h"
#include "platform/standins/StandIn.h"
#include "player/PlayerDataManager.h"
#include "player/levels/LevelUpOverlay.h"
#include "sandbox/Sandbox.h"
#include "shell/support/Profile.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/support/AppTest.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The back office reads these events, so each test plays a moment through the real screens and checks what the
/// marketing service was told then, in order and with its fields.
class EventsJourney : public AppTest {
protected:
    // One recorded call reduced to what the tests compare. A currency credit has a name such as
    // "+Coins" and no parameters.
    struct Sent {
        std::string name;
        Json parameters;
    };

    /// Later calls look only at what is sent from now on; a short journey stays within the calls the stand-ins keep.
    void Mark() { m_seen += Marketing().size(); }

    /// Since the mark: the marketing service's named events, without the common prefix, and its currency credits as
    /// "+Currency".
    std::vector<Sent> Marketing() const {
        // Rebuilt from the whole log each time, oldest call first, because m_seen counts entries
        // of this filtered list and not raw calls. Changing what is filtered here also changes
        // what a mark means.
        std::vector<Sent> sent;
        for (const StandIn::Call& call : StandIn::Calls()) {
            if (call.service != "marketing") continue;
            // Events outside the common prefix are dropped; the others lose it, so
            // "brivanacasino.player.track" becomes "player.track".
            if (call.name == "event" && call.details["name"].get<std::string>().starts_with(prefix))
                sent.push_back(
                    {call.details["name"].get<std::string>().substr(prefix.size()), call.details["parameters"]});
            if (call.name == "currencyGiven") sent.push_back({"+" + call.details["currency"].get<std::string>(), {}});
        }
        // The mark is capped at the list's size, so a list shorter than the mark gives an empty
        // result instead of erasing past its end. Since this drops what was seen before, Mark adds
        // the remaining size: with 10 seen and 4 new, m_seen goes to 14.
        sent.erase(sent.begin(), sent.begin() + static_cast<ptrdiff_t>(std::min(m_seen, sent.size())));
        return sent;
    }

    /// The names among `of`, in the order sent.
    std::vector<std::string> Order(std::initializer_list<std::string_view> of) const {
        // Repeats are kept, so a name given once in `of` can appear several times in the result.
        // Tests rely on this to notice an event that is sent twice.
        std::vector<std::string> names;
        for (const Sent& sent : Marketing())
            if (std::ranges::find(of, sent.name) != of.end()) names.push_back(sent.name);
        return names;
    }

    /// The fields of the first or the last event of that name, "playerId" left out.
    Json First(std::string_view name) const { return Fields(Marketing(), name); }
    Json Last(std::string_view name) const {
        // Works on its own copy, so reversing it turns the first match in Fields into the latest
        // event without disturbing the log.
        auto sent = Marketing();
        std::ranges::reverse(sent);
        return Fields(sent, name);
    }

private:
    // An event that was not sent gives an empty object, not a failure, so a comparison with the
    // expected fields is what reveals its absence.
    static Json Fields(const std::vector<Sent>& sent, std::string_view name) {
        const auto found = std::ranges::find(sent, name, &Sent::name);
        if (found == sent.end()) return Json::object();
        Json parameters = found->parameters;
        // Removed so that a test can compare the whole object with a literal and so also notice a
        // field too many.
        parameters.erase("playerId");
        return parameters;
    }

    static constexpr std::string_view prefix = "brivanacasino.";
    // Counts entries of the filtered marketing list that came before the last mark; zero means
    // everything since the test began.
    size_t m_seen = 0;
};

TEST_F(EventsJourney, LoadingIsReportedToBothServices) {
    pilot.LaunchAndLoad();
    // The same event goes to both services under differently spelt names, with dots for marketing
    // and underscores for analytics. The raw log lines are matched here because the fixture's
    // helpers read marketing calls alone.
    for (const char* start : {R"(marketing event {"name":"brivanacasino.app.download_asset_bundle",)",
                              R"(analytics event {"name":"brivanacasino_app_download_asset_bundle",)"})
        EXPECT_THAT(pilot.Events(), Contains(AllOf(StartsWith(start), HasSubstr(R"("parameters":{"playerId":)"),
                                                   HasSubstr(R"("bundleState":"END")"))));
    EXPECT_THAT(Order({"app.start_loading_screen", "app.download_asset_bundle", "player.login_guest",
                       "daily_bonus.track", "app.end_loading_screen"}),
                ElementsAre("app.start_loading_screen", "app.download_asset_bundle", "player.login_guest",
                            "daily_bonus.track", "app.end_loading_screen"));
}

TEST_F(EventsJourney, APurchaseIsReportedAtEachStepWithTheProductItBought) {
    pilot.LaunchAndLoad();
    // Leaves the loading events behind, so the order below starts with the tap on the shop.
    Mark();
    pilot.Tap("TopBarHUD.shopButton");
    pilot.Tap("ShopOverlay.coinIAP[1]");
    pilot.Until("PAY");
    pilot.Tap("PAY");
    pilot.Until("YOUR PURCHASE:");

    EXPECT_THAT(Order({"player.initiate_purchase", "player.process_purchase", "player.validate_purchase_post",
                       "player.purchase"}),
                ElementsAre("player.initiate_purchase", "player.process_purchase", "player.validate_purchase_post",
                            "player.purchase"));
    const Json purchase = Last("player.purchase");
    // Falls back to "" when the event or its field is absent, which the next check turns into a
    // failure before the two products are compared.
    const std::string product = Last("player.initiate_purchase").value("productID", "");
    EXPECT_FALSE(product.empty());
    EXPECT_EQ(purchase["productID"], product);
    EXPECT_EQ(Last("player.process_purchase")["transactionID"], purchase["transactionID"]);
    // The backend's own record shows that one validation was requested, so the event can be held
    // against the call that was really made.
    const auto validations = pilot.Backend().Sent("POST iap/");
    ASSERT_EQ(validations.size(), 1u);
    // The event's "method" holds the path without its verb, so "POST " is put in front to match
    // the backend's record.
    EXPECT_EQ("POST " + Last("player.validate_purchase_post").value("method", ""), validations.front().call);
    EXPECT_EQ(purchase["rewardType"], "Coins");
    // Amounts travel as text in these events, hence the comparison with "0" and not with a number.
    EXPECT_NE(purchase["rewardAmount"], "0");
    EXPECT_EQ(purchase["transactionServer"], "GOOGLE");
    EXPECT_EQ(purchase["purchaseCount"], ToText(PlayerDataManager::Instance()->PurchaseCount()));
    // The field has to be absent from a completed purchase, not merely false.
    EXPECT_FALSE(purchase.contains("isUserCancelled"));
}

TEST_F(EventsJourney, AMachineVisitIsReportedFromItsTableStartThroughItsSpinsToItsTableEnd) {
    // The staged balances are the base for the numbers below: 5,000,000 coins at the table's start
    // and 40 diamonds at its end. Staging comes before the launch so that the player loads with
    // them.
    pilot.Stage(R"({"sandbox": {"player": {"level": 900, "coins": 5000000, "diamonds": 40}}})");
    Preferences::SetInt("RateShow", 1);
    pilot.LaunchAndLoad();
    Mark();
    SlotsPlay::Enter(pilot, Theme::Fairy);
    const std::string machine = Profile::CurrentTheme.Name();
    // Read while the machine is open, as the expected balances after leaving are worked out from
    // it.
    const uint64_t bet = SlotsHUD::Instance()->TotalBet();
    // A forced loss makes the result exact: the balance falls by one bet and nothing comes back. A
    // bet of 1,000 would end at 4999000 with a net of "-1000".
    SlotsPlay::Spin(pilot, "lose");
    SlotsPlay::Finish(pilot);
    pilot.Tap("TopBarHUD.m_backButton");
    pilot.Until("MainLobbyOverlay");

    // Diamonds and entries are named once in the filter but expected twice, after the table's
    // start and again after its end.
    EXPECT_THAT(Order({"table_game.start_table", "player.track_diamonds", "player.track_entries", "slots.spin",
                       "table_game.end_table"}),
                ElementsAre("table_game.start_table", "player.track_diamonds", "player.track_entries", "slots.spin",
                            "table_game.end_table", "player.track_diamonds", "player.track_entries"));
    const Json start = First("table_game.start_table");
    EXPECT_EQ(start["gameType"], "Slots");
    EXPECT_EQ(start["tableType"], machine);
    EXPECT_EQ(start["startBalance"], "5000000");

    const Json spin = Last("slots.spin");
    EXPECT_EQ(spin["slotsType"], machine);
    EXPECT_EQ(spin["machineType"], machine);
    EXPECT_EQ(spin["betAmount"], ToText(bet));
    EXPECT_EQ(spin["coinsWon"], "0");
    EXPECT_EQ(spin["roundResult"], "Lost");

    const Json end = Last("table_game.end_table");
    EXPECT_EQ(end["tableType"], machine);
    EXPECT_EQ(end["endBalance"], ToText(5'000'000 - bet));
    EXPECT_EQ(end["netBalance"], "-" + ToText(bet));
    EXPECT_EQ(end["spinCount"], "1") << "every spin on this device";
    // No diamonds were spent on the visit, so the staged 40 are still there and the net is zero.
    EXPECT_EQ(Last("player.track_diamonds"), (Json{{"endBalance", "40"}, {"netBalance", "0"}}));
}

TEST_F(EventsJourney, LeavingAMachineReportsTheLobbyOnceWithOrWithoutAnInterstitial) {
    // With both delays at zero, an ad may appear on the very first leaving.
    pilot.Stage(R"({"sandbox": {"interstitials": {"firstAdSeconds": 0, "newMachineAdSeconds": 0}}})");
    pilot.LaunchAndLoad();
    // Lists the canvas of every screen report since the mark. A report without one counts as "",
    // so it would still spoil the expected list.
    const auto screens = [&] {
        std::vector<std::string> canvases;
        for (const Sent& sent : Marketing())
            if (sent.name == "player.track") canvases.push_back(sent.parameters.value("canvas", ""));
        return canvases;
    };
    // The second leaving falls within the first one's cooldown.
    for (const bool withInterstitial : {true, false}) {
        SlotsPlay::Enter(pilot, Theme::Fairy);
        // Set after entering, so the reports of the way in do not count towards the way out.
        Mark();
        pilot.Tap("TopBarHUD.m_backButton");
        if (withInterstitial) {
            pilot.Until("CLOSE AD");
            pilot.Tap("CLOSE AD");
        }
        pilot.Until("MainLobbyOverlay");
        pilot.UntilGone("LoadingOverlay");
        // Leaves time for a late second report, which would otherwise slip past the check for
        // exactly one.
        pilot.Wait(2);
        EXPECT_THAT(screens(), ElementsAre("SlotsMenu")) << withInterstitial;
    }
}

TEST_F(EventsJourney, ALevelUpIsReportedWhenItsPopupOpensAndItsRewardWhenCollected) {
    pilot.LaunchAndLoad();
    Mark();
    // Opened directly instead of through play, so the amounts are known: cur3 comes out as 111
    // coins and cur4 as 2 diamonds in both events.
    LevelUpOverlay::Instance()->Open({.cur3 = 111, .cur4 = 2, .newLevel = 901}, {}, {});
    pilot.Until("901");
    EXPECT_EQ(Last("player.level_up"),
              (Json{{"level", "901"}, {"coinsAwarded", "111"}, {"diamondsAwarded", "2"}, {"levelUpName", "Default"}}));
    // Opening the popup must not report the reward yet; that waits for the tap on COLLECT.
    EXPECT_THAT(Order({"player.collect_bonus"}), testing::IsEmpty());

    pilot.Tap("COLLECT");
    // Waits on the event log itself, since the checks below need the event and not a change on the
    // screen.
    pilot.Until("the reward", [&] { return !Order({"player.collect_bonus"}).empty(); }, 5);
    EXPECT_EQ(Last("player.collect_bonus"), (Json{{"bonusType", "Level Up"},
                                                  {"rewardType", "Coins"},
                                                  {"rewardAmount", "111"},
                                                  {"placement", "Level Up"},
                                                  {"multiplier", "1"},
                                                  {"rewardType2", "Diamonds"},
                                                  {"rewardAmount2", "2"}}));
    // Both currencies are credited on either side of the collect event, so each stands twice in
    // the expected order.
    EXPECT_THAT(Order({"player.level_up", "+Coins", "+Diamonds", "player.collect_bonus"}),
                ElementsAre("player.level_up", "+Coins", "+Diamonds", "player.collect_bonus", "+Coins", "+Diamonds"));
}

TEST_F(EventsJourney, LinkingGoogleIsReportedWithItsIdAndItsRewardAndSigningOutWithTheSameId) {
    pilot.LaunchAndLoad();
    Mark();
    CasinoServer::Instance()->Login("Google");
    pilot.Tap("Alex Rivera");
    // The id and the events are read after the login flag has dropped, because the login runs on
    // after the account is tapped.
    pilot.Until("the login", [] { return !CasinoServer::IsLoggingIn; });
    pilot.UntilGone("LoadingOverlay");
    // Kept in a local so that the logout event further down can be compared with the id used at
    // login.
    const std::string id = Identity::Google().UserId;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Last("player.google_connect"), (Json{{"googleID", id}}));
    EXPECT_EQ(Last("player.login_google"), (Json{{"googleID", id}}));
    EXPECT_THAT(Order({"player.google_connect", "+Coins"}), ElementsAre("player.google_connect", "+Coins"));

    CasinoServer::Instance()->Logout(true);
    // Logging out starts another login, so the same flag has to drop again before the log is read.
    pilot.Until("the login", [] { return !CasinoServer::IsLoggingIn; });
    EXPECT_EQ(Last("player.logout_google"), (Json{{"googleID", id}}));
}

} // namespace

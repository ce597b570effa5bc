/*
 * Follows deep links into the running app and checks that each action word has its effect. A table
 * pairs every link with a check, made just before the link is sent and then polled until it holds,
 * and sometimes with steps that clear what the link left open. The table runs in order within one
 * session, so sign-in state and friendships carry over from one row to the next. Two further tests
 * cover links that arrive during loading and the encoding of a promo code.
 */
#include "backend/AWSController.h"
#include "backend/login/CasinoServer.h"
#include "engine/world/Application.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "sandbox/players/Regulars.h"
#include "social/InboxDataManager.h"
#include "store/shop/ShopOverlay.h"
#include "tests/lobby/main/LobbyTest.h"
#include "tests/support/Recorded.h"

#include <set>

using testing::HasSubstr;

namespace {

/// Made just before the link is followed, so that it can compare with what was there before.
using Check = std::function<std::function<bool()>()>;

// One row of the table: `link` is the action word with its arguments, and `done` is called once to
// give the condition that is then polled.
struct Word {
    std::string link;
    Check done;
    /// Leaves the lobby as a player would, where closing the popups is not enough.
    std::function<void()> finish = {};
};

class LinkWordsJourney : public LobbyTest {
protected:
    // Captures by value throughout, because the condition is polled long after this call has
    // returned. `also` is asked only while the screen is visible, so it may rely on the overlay
    // being there.
    Check Shows(std::string screen, std::function<bool()> also = [] { return true; }) {
        return [this, screen, also] {
            return std::function<bool()>([this, screen, also] { return pilot.Sees(screen) && also(); });
        };
    }

    // Checks the mode as well as the screen, since several words lead to the same mode and are
    // told apart by the caption.
    Check InMode(GameMode mode, std::string screen, std::function<bool()> also = [] { return true; }) {
        return Shows(screen, [mode, also] { return Profile::GetGameMode() == mode && also(); });
    }

    Check ShopOn(std::string toggle) {
        // Exist() can be dereferenced here because Shows evaluates this only once it has seen the
        // shop.
        return Shows("ShopOverlay",
                     [toggle] { return Toggle(ShopOverlay::Exist()->GetNode().Get<Node>(toggle)).IsOn(); });
    }

    static Check Grows(std::function<size_t()> count) {
        // The starting count is taken when the outer function runs, just before the link, and not
        // when the table is built. With 2 calls recorded by then, the condition holds from the
        // third.
        return [count] { return std::function<bool()>([count, before = count()] { return count() > before; }); };
    }

    static Check Calls(const char* service, const char* name, std::string detail) {
        return Grows([=] {
            // Only calls that contain `detail` count, so an unrelated call to the same service
            // does not pass for the link's work.
            return std::ranges::count_if(Recorded(service, name), [&](const std::string& call) {
                return call.find(detail) != std::string::npos;
            });
        });
    }

    // The auth status alone would not do: a guest who signs in again as a guest has it already. So
    // a new login request must have gone out, the login must be over, and the status must match.
    Check SignsIn(const char* method) {
        const auto signIns = [this] { return pilot.Backend().Sent("batch/login").size(); };
        return [signIns, method] {
            return std::function<bool()>([signIns, method, before = signIns()] {
                return signIns() > before && !CasinoServer::IsLoggingIn &&
                       EnumName(AWSController::Instance()->currentAuthStatus) == method;
            });
        };
    }

    Check BecomesFriend(std::string id) {
        // Takes no snapshot, since a friendship either exists or does not; the player must
        // therefore be a stranger when the link is sent.
        return [id] {
            return std::function<bool()>([id] { return InboxDataManager::Instance()->GetFriend(id).has_value(); });
        };
    }

    // Gives the same id for the same index, so a row can name a player in both its link and its
    // check. The rows use 4 and 5, since a player befriended by the first would make the second
    // true too early.
    std::string Stranger(size_t index) {
        std::string id;
        pilot.Backend().Edit([&](sandbox::World& world) { id = sandbox::Regulars(world)[index].id; });
        return id;
    }

    void TapWhenSeen(const char* caption) {
        pilot.Until(caption);
        pilot.Tap(caption);
    }

    void ClaimReward(uint64_t coins) {
        const uint64_t before = PlayerDataManager::Instance()->Coins();
        pilot.Until("RewardOverlay");
        pilot.Tap("RewardOverlay.claimBtn");
        // Waits for the exact sum, so a reward paid twice or doubled does not pass.
        pilot.Until("the coins", [&] { return PlayerDataManager::Instance()->Coins() == before + coins; });
        // The doubling offer would come a little after the claim. These links carry arg2=false,
        // which must keep it away.
        pilot.Wait(1.5);
        EXPECT_FALSE(pilot.Sees("Promo Code Double")) << "refused by its link";
    }

    // The order matters at the end: refreshlogin is expected to stay a guest before googlelogin
    // and to stay with Google after it, so it has a row on either side.
    std::vector<Word> Words() {
        return {
            {"openslots", InMode(GameMode::SlotsMenu, "ThemeButton")},
            {"openmachine&arg1=2", InMode(GameMode::SlotsMenu, "MachineSelectionOverlay",
                                          [] { return MachineSelectionOverlay::Exist()->ShownTheme() == 2; })},
            {"openbingo", InMode(GameMode::BingoMainMenu, "BingoLobby")},
            {"opentournaments", InMode(GameMode::TournamentLobby, "TournamentLobby")},
            {"opencashprizes", InMode(GameMode::Sweepstakes, "CASH PRIZES")},
            {"openrecentwinners", InMode(GameMode::SweepstakesWinners, "RECENT WINNERS")},
            {"openbingowinners", InMode(GameMode::SweepstakesWinners, "RECENT WINNERS")},
            {"opentournamentwinners", InMode(GameMode::SweepstakesWinners, "RECENT WINNERS")},
            {"openbingohistory", InMode(GameMode::SweepstakesHistory, "MY HISTORY")},
            {"opentournamenthistory", InMode(GameMode::SweepstakesHistory, "MY HISTORY")},
            {"openhowtowincash", Shows("HowToWinOverlay")},
            {"openbingoinfo", Shows("HowToWinOverlay")},
            {"opentournamentinfo", Shows("HowToWinOverlay")},
            {"openshop", ShopOn("m_defaultToggle")},
            {"openvip", ShopOn("m_vipToggle")},
            {"openfreecoins", ShopOn("m_freeCoinsToggle")},
            {"openbooster", ShopOn("m_boosterToggle")},
            {"openbriefcase", ShopOn("m_briefCaseToggle")},
            {"opentickets", ShopOn("m_creditsToggle")},
            {"purchase&arg1=net.brivanacasino.booster.autodaub.2d&arg2=spring",
             Calls("store", "purchase", "autodaub.2d"),
             [this] {
                 // The check passes as soon as the store is called, so the payment is completed
                 // here. Only then can the request be searched for the offer named in arg2.
                 TapWhenSeen("PAY");
                 TapWhenSeen("AWESOME");
                 EXPECT_THAT(pilot.Requests(), testing::Contains(HasSubstr(R"("offerId":"spring")")));
             }},
            {"opennews", Shows("NewsFeedOverlay")},
            {"openmansion", Shows("DesignHomeOverlay")},
            {"opencollection", Shows("CollectionOverlay")},
            {"opensettings", Shows("SettingsOverlay")},
            {"openavatar", Shows("AvatarOverlay")},
            {"openinbox", Shows("InboxOverlay")},
            {"opensocial", Shows("InboxOverlay")},
            {"openbroadcast", Shows("BroadcastOverlay"),
             [this] {
                 // Closed by its own button, and waited for, before the next row starts.
                 pilot.Tap("BroadcastOverlay.closeButton");
                 pilot.UntilGone("BroadcastOverlay");
             }},
            {"addfriend&arg1=" + Stranger(4), BecomesFriend(Stranger(4)),
             [this] { pilot.Tap("PromptOverlay.okayButton"); }},
            {"invite&arg2=true&arg1=" + Stranger(5), BecomesFriend(Stranger(5))},
            {"openarticle&arg1=360001234567", Calls("helpdesk", "article", "360001234567"),
             [this] { TapWhenSeen("DONE"); }},
            {"googleplaystore", Calls("device", "openUrl", "//play.")},
            {"iosappstore", Calls("device", "openUrl", "/reviews")},
            {"openinappmessage&arg1=spring", Grows([this] {
                 // Looks for the campaign of this link in particular; the next row uses another
                 // name, so neither row can pass on the other's event.
                 return std::ranges::count_if(pilot.Events(), [](const std::string& event) {
                     return event.find(R"("campaignID":"spring")") != std::string::npos;
                 });
             })},
            {"forceopeninappmessage&arg1=summer", Grows([this] {
                 return std::ranges::count_if(pilot.Events(), [](const std::string& event) {
                     return event.find(R"("campaignID":"summer")") != std::string::npos;
                 });
             })},
            {"claimpromo&arg1=WELCOME&arg2=false", Shows("YOUR REWARD:"), [this] { ClaimReward(500'000); }},
            {"promo&arg1=LUCKYDAY&arg2=false", Shows("YOUR REWARD:"), [this] { ClaimReward(250'000); }},
            {"refreshlogin", SignsIn("Guest")},
            {"facebookconnect", SignsIn("Guest")},
            {"facebookconnect2", SignsIn("Guest")},
            {"googlelogin", SignsIn("Google")},
            {"refreshlogin", SignsIn("Google")},
            {"applelogin", SignsIn("Apple")},
        };
    }
};

TEST_F(LinkWordsJourney, EveryWordDoesItsJob) {
    // Staged before loading, so that the two provider sign-ins near the end of the table succeed
    // without anyone answering them.
    pilot.Stage(R"({"google": {"next": "Succeed"}, "apple": {"next": "Succeed"}})");
    Load();
    std::set<std::string> seen;
    for (const Word& word : Words()) {
        SCOPED_TRACE(word.link);
        seen.insert(word.link.substr(0, word.link.find('&')));
        // Every row starts from the lobby with loading finished, so what the previous link opened
        // is not taken for this one's result.
        TopBarHUD::Instance()->ReturnToLobby(false, true);
        pilot.Wait(1);
        pilot.UntilGone("LoadingOverlay");
        const auto done = word.done();
        // A condition that holds already would make the wait below pass without the link having
        // done anything.
        ASSERT_FALSE(done()) << "done before the link";
        pilot.Link("brivanacasino://?action=" + word.link);
        pilot.Until(word.link, done, 10);
        if (word.finish) word.finish();
    }
    // Arguments are cut off before counting, and refreshlogin appears twice, so the table's 43
    // rows make 42 words. A new word needs a row and a higher number here.
    EXPECT_EQ(seen.size(), 42u);
}

TEST_F(LinkWordsJourney, TheLastLinkOfTheLoadingRunsWhenItEnds) {
    pilot.Launch();
    pilot.Until("LoadingOverlay");
    pilot.Link("brivanacasino://?action=openbingo");
    pilot.Link("brivanacasino://?action=opentournaments");
    // Gives the app a moment to act on the links too early; nothing may open while loading is
    // still on.
    pilot.Frames(2);
    EXPECT_FALSE(pilot.Sees("BingoLobby"));
    pilot.UntilGone("LoadingOverlay");
    pilot.Until("TournamentLobby");
    // A first link that was merely delayed would take over within this second, so the mode and the
    // screen are checked after it.
    pilot.Wait(1);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::TournamentLobby);
    EXPECT_FALSE(pilot.Sees("BingoLobby"));
}

TEST_F(LinkWordsJourney, APromoCodeStaysOneSegmentOfTheCallThatDoublesIt) {
    Load();
    // The reply is staged, so the made-up code is accepted and pays 1000.
    StageBackend(R"({"fault": {"route": "POST promocodes", "body": {"status": true, "promoData": [{"cur3": 1000}]}}})");
    // Decoded, the argument reads A/../B?x. Put into a path like that, its slashes would split the
    // segment and the question mark would begin a query, so the call has to carry it encoded
    // again. Without arg2=false the doubling offer appears, which leads to that call.
    pilot.Link("brivanacasino://?action=promo&arg1=A%2F..%2FB%3Fx");
    TapWhenSeen("Watch Ad");
    TapWhenSeen("FINISH VIDEO");
    // The request follows the finished video with some delay, so it is waited for before its
    // address is read.
    pilot.Until("the validation", [this] { return !pilot.Backend().Sent("PROMO_CODE_DOUBLE").empty(); });
    EXPECT_THAT(pilot.Backend().Sent("PROMO_CODE_DOUBLE").back().call, HasSubstr("/PROMO_CODE_DOUBLE_A%2F..%2FB%3Fx"));
}

} // namespace

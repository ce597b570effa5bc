/*
 * Covers what a player can change about the account: name, switches, avatar, sign-in, deletion and
 * feedback. Tests in the fixture run the app in-process, where they stage backend faults and read
 * the player's data directly. The restart tests run it as a separate process several times,
 * because only a new start shows what was really saved. Sign-in and deletion are shared helpers
 * that begin at the Settings button, so the lobby has to be uncovered when they are called.
 */
#include "backend/AWSController.h"
#include "backend/login/GoogleSignInManager.h"
#include "core/Encoding.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "platform/Service.h"
#include "platform/standins/StandIn.h"
#include "player/PlayerDataManager.h"
#include "player/avatars/AvatarManager.h"
#include "player/avatars/AvatarOverlay.h"
#include "player/settings/SettingsOverlay.h"
#include "sandbox/Sandbox.h"
#include "services/help/FeedbackOverlay.h"
#include "services/help/RateOverlay.h"
#include "tests/support/AppTest.h"
#include "tests/support/PilotProcess.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class ProfileJourney : public AppTest {
protected:
    // Taps the controls in the given order, with a pause after each one so that what it opens is
    // there for the next.
    void Tap(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            pilot.Tap(control);
            pilot.Wait(0.6);
        }
    }

    void SignInWithGoogle() {
        Tap({"Settings", "Sign in With Google"});
        pilot.Until("Alex Rivera");
        pilot.Tap("Alex Rivera");
        pilot.Wait(6);
        // Clears the prompts that follow the sign-in, one at a time, until neither button can be
        // tapped. CLAIM is tried before OK in each round.
        while (pilot.TryTap("CLAIM") || pilot.TryTap("OK"))
            pilot.Wait(1);
    }

    void DeleteAccount() {
        pilot.Stage(R"({"marketing": {"settings": {"AllowAccountDelete": true}}})");
        Tap({"Settings", "DELETE ACCOUNT", "DELETE"});
        // The first attempt is one letter short and must leave the prompt open. The second adds
        // the missing "e" to the text already typed, which makes "Delete", so the capital letter
        // does not matter.
        pilot.Type("Delet\n");
        pilot.Wait(1);
        // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
        ASSERT_TRUE(pilot.Sees("Please confirm by typing delete:"));
        pilot.Type("e\n");
    }

    static Weak<PlayerDataManager> Player() { return PlayerDataManager::Instance(); }
};

TEST(ProfileRestart, NameSwitchesAndAvatarAreKept) {
    const PilotProcess app("--player veteran");
    const std::string openSettings = "until MainLobbyOverlay\ngone LoadingOverlay\ntap Settings\nwait 1\n";
    app.Run(openSettings +
            "tap Edit name\ntype <u>Lucky Lou123456\\n\ntap Music\ntap Change avatar\ntap CUTE\ntap Owliver\n");
    const std::string output = app.Run(openSettings + "texts\nprefs\nevents\n");
    // The name is cut to 14 characters with the tag counted in: 3 for the tag, 9 for "Lucky Lou"
    // and 2 digits. The tag is kept as typed.
    EXPECT_THAT(output, HasSubstr("\n<u>Lucky Lou12\n"));
    EXPECT_THAT(output, HasSubstr("EnableMusic 0"));
    EXPECT_THAT(output, HasSubstr("CurrentAvatar \"avatar_5\""));
    EXPECT_THAT(output, HasSubstr("image/avatar/cute/cute05.png"));
    // Music was switched off in the first run, so the second run must not log its start.
    EXPECT_THAT(output, testing::Not(HasSubstr("Background Music")));
}

TEST(ProfileRestart, AGoogleLinkPaysOnceAndIsKept) {
    const PilotProcess app("--player veteran");
    const std::string load = "until MainLobbyOverlay\ngone LoadingOverlay\nwait 2\n";
    EXPECT_THAT(
        app.Run(load + "tap Settings\ntap Sign in With Google\nuntil Alex Rivera\ntap Alex Rivera\nwait 8\ntexts\n"),
        HasSubstr("250,500,000"));
    // The total is the same after a restart, where a second payment for the link would have
    // changed it.
    EXPECT_THAT(app.Run(load + "tap Settings\nwait 1\ntexts\n"),
                testing::AllOf(HasSubstr("250,500,000"), HasSubstr("Sign Out of Google")));
}

TEST_F(ProfileJourney, EveryAvatarHasItsOwnPictureAndItsPlace) {
    pilot.LaunchAndLoad();
    const auto catalogue = AvatarManager::Instance();
    catalogue->Init({{.category = "avatar_face", .title = "avatar_21", .currency = "chips"},
                     {.category = "avatar_face"},
                     {.category = "avatar_flag", .title = "new", .description = "bravo"},
                     {.category = "avatar_flag", .title = "nameless"}});
    EXPECT_EQ(std::tuple(catalogue->m_faceItem.size(), catalogue->m_AtoF.size(), catalogue->m_GtoK.size(),
                         catalogue->m_LtoP.size(), catalogue->m_QtoU.size(), catalogue->m_VtoZ.size()),
              std::tuple(20, 61, 31, 46, 48, 8));
    // A face priced in chips was among the records passed in, yet the first face in the list is
    // still free.
    EXPECT_EQ(catalogue->m_faceItem.front()->Currency, "free");

    std::set<std::string> pictures;
    // The set compares picture contents, not names: two records with the same image, or two that
    // get the same error reply, would count once and lower the total.
    for (const auto& record : AvatarManager::GetLocalAvatars())
        pictures.insert(pilot.Backend().Handle({"GET", "/public/" + record.content}).body);
    EXPECT_EQ(pictures.size(), 232U);
}

// A price is read once, as a whole number of coins or as dollars: one that cannot be read, a fraction of a coin
// included, is neither shown nor sold, where it showed as typed or cut short.
TEST_F(ProfileJourney, AChipAvatarNeedsMoreThanItsPriceAndOneWhosePriceCannotBeReadIsNeitherShownNorSold) {
    pilot.LaunchAndLoad();
    const auto catalogue = AvatarManager::Instance();
    const size_t cutes = catalogue->m_cuteItem.size();
    const std::pair<const char*, Json> spoilts[] = {
        {"chips", "NaN"},  {"chips", "lots"}, {"chips", 1e39}, {"chips", -4321}, {"chips", "150.9"}, {"chips", 150.9},
        {"chips", "10.5"}, {"chips", 10.5},   {"usd", "lots"}, {"usd", 1e39},    {"usd", -4321}};
    // Each record is complete apart from its price, so the price is the reason it is left out. The
    // list must keep the length it had before the loop.
    for (const auto& [currency, price] : spoilts)
        catalogue->LoadAvatars(
            {FromJson<AvatarManager::AvatarDataModel>({{"category", "avatar_cute"},
                                                       {"title", "odd " + price.dump()},
                                                       {"price", price},
                                                       {"currency", currency},
                                                       {"content", "image/avatar/cute/dragon.png"}})});
    EXPECT_EQ(catalogue->m_cuteItem.size(), cutes);

    Player()->SetCoins(250'000);
    AvatarOverlay::Instance()->Open();
    // Two pages on, the 0.99 avatar is tapped. No confirmation may open, and there must be no
    // further page on which a spoilt price could sit.
    Tap({"CUTE", "Next", "Next", "0.99"});
    EXPECT_FALSE(pilot.Sees("ConfirmAvatar") || pilot.TryTap("Next"));
    // "150 Chips" and "10 Chips" are what 150.9 and 10.5 would become if the fraction were cut
    // off.
    for (const char* shown : {"lots", "1e+39", "NaN", "150 Chips", "10 Chips", "-4321"})
        EXPECT_THAT(pilot.Texts(), testing::Not(Contains(HasSubstr(shown)))) << shown;

    Tap({"250K Chips", "BUY"});
    EXPECT_TRUE(pilot.Sees("Unable to purchase Avatar Dragon."));
    // The price is 250,000. Holding exactly that much was refused above; one coin more is enough
    // and leaves a balance of 1.
    Player()->SetCoins(250'001);
    Tap({"OK", "250K Chips", "BUY"});
    EXPECT_EQ(Player()->Coins(), 1U);
    EXPECT_EQ(Player()->CurrentAvatar(), "avatar_dragon");
}

TEST_F(ProfileJourney, ASlowPictureNeverReplacesTheAvatarChosenSince) {
    pilot.LaunchAndLoad();
    Player()->SetAvatar(AWSController::slotsDataStorageEndpoint() + "image/avatar/face/face03.png");
    // The picture of the avatar set above is held back for five seconds, so it arrives after
    // Owliver has been chosen. The six-second wait below outlasts it.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "face03", "delay": 5}}})");
    Tap({"Settings", "Change avatar", "CUTE", "Owliver"});
    pilot.Wait(6);

    const Image shown(SettingsOverlay::Exist()->GetNode().Get<Node>("avatar"));
    const Sprite& chosen = AvatarManager::Instance()->m_cuteItem.at(4)->AvatarSprite;
    // Both pictures must exist, since two missing ones could also compare as equal.
    ASSERT_TRUE(shown.GetSprite() && chosen);
    EXPECT_TRUE(shown.GetSprite().EncodePng() == chosen.EncodePng()) << "the earlier picture came last";
}

TEST_F(ProfileJourney, SignInPickYourOwnPictureAndSignOut) {
    pilot.LaunchAndLoad();
    SignInWithGoogle();
    // Ben is picked first so that choosing "You" is a real change back to the player's own
    // picture.
    Tap({"Settings", "Change avatar", "Ben", "You"});
    EXPECT_EQ(Player()->CurrentAvatar(), "default");
    EXPECT_EQ(Player()->Avatar(), Player()->DefaultAvatar());

    Tap({"AvatarOverlay.closeButton", "Sign Out of Google"});
    pilot.Wait(6);
    // Signing out is stored as a choice to play as a guest.
    EXPECT_EQ(Preferences::GetInt("ExplicitGuest"), 1);
    Tap({"Settings"});
    EXPECT_TRUE(pilot.Sees("Sign in With Google"));
}

TEST_F(ProfileJourney, WithoutSignOutTheButtonOnlySaysWhoIsSignedIn) {
    pilot.LaunchAndLoad();
    SignInWithGoogle();
    pilot.Stage(R"({"marketing": {"settings": {"ShowLogoutButton": false}}})");
    Tap({"Settings"});
    EXPECT_TRUE(pilot.Sees("Signed In with Google"));
    // The caption is visible but must not react to a tap.
    EXPECT_FALSE(pilot.TryTap("Signed In with Google"));
    EXPECT_FALSE(pilot.Sees("Sign Out of Google"));
}

TEST_F(ProfileJourney, DeletingTheAccountLeavesANewGuestAndNoToken) {
    pilot.LaunchAndLoad();
    SignInWithGoogle();
    const std::string oldId = Player()->PlayerId();
    // The token has to be there before the deletion, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(Service<SecretStore>().Get("GoogleUser"));
    DeleteAccount();
    pilot.Until("ACCOUNT DELETED");
    // The stored player id is gone while the notice is still open, before OKAY starts the load
    // that creates the new guest.
    EXPECT_THAT(Preferences::All(), testing::Not(Contains(testing::Key("playerId"))));
    EXPECT_FALSE(Service<SecretStore>().Get("GoogleUser"));

    pilot.Tap("OKAY");
    pilot.Until("MainLobbyOverlay");
    EXPECT_NE(Player()->PlayerId(), oldId);
    EXPECT_EQ(Player()->Level(), 1);
}

TEST_F(ProfileJourney, AFailedDeletionKeepsTheAccount) {
    pilot.LaunchAndLoad();
    const std::string id = Player()->PlayerId();
    pilot.Stage(R"({"sandbox": {"fault": {"route": "player/delete", "status": 500}}})");
    DeleteAccount();
    pilot.Until("DELETION ERROR");
    pilot.Tap("OK");
    pilot.Until("MainLobbyOverlay");
    // After the error the app loads again, and it must come back with the same player.
    EXPECT_EQ(Player()->PlayerId(), id);
}

// The backend deleted the account and the reply was lost: the resends find no such player any more.
TEST_F(ProfileJourney, ALostDeletionReplyStillEndsInTheAccountDeleted) {
    pilot.LaunchAndLoad();
    const std::string id = Player()->PlayerId();
    // The fault applies the deletion but drops the reply, three times over. The fourth request
    // gets through and finds no such player, which has to count as success.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "player/delete", "drop": true, "applied": true, "times": 3}}})");
    DeleteAccount();
    pilot.Until("ACCOUNT DELETED");
    EXPECT_FALSE(pilot.Sees("DELETION ERROR"));
    // One first request and three resends.
    EXPECT_EQ(pilot.Backend().Sent("player/delete").size(), 4U);
    pilot.Tap("OKAY");
    pilot.Until("MainLobbyOverlay");
    EXPECT_NE(Player()->PlayerId(), id);
}

TEST_F(ProfileJourney, TheRatePromptShowsOnceAndItsFeedbackFilesATicket) {
    pilot.LaunchAndLoad();
    RateOverlay::Instance()->Open();
    Tap({"FEEDBACK", "SEND TICKET"});
    const auto ticket = std::ranges::find(StandIn::Calls(), "ticket", &StandIn::Call::name);
    ASSERT_NE(ticket, StandIn::Calls().end());
    EXPECT_THAT(ticket->details["tags"].get<std::string>(), testing::EndsWith("rateMyApp v2.8.0"));
    EXPECT_EQ(ticket->details["fields"].size(), 26U);
    // Checks that the values are present, whatever their position among the 26 fields.
    EXPECT_THAT(ticket->details["fields"],
                testing::IsSupersetOf({Json(Player()->PlayerId()), Json("N/A"), Json("Guest")}));

    // The prompt was already shown once above, so this call must leave it closed.
    RateOverlay::Instance()->Open();
    EXPECT_FALSE(RateOverlay::IsShown());

    FeedbackOverlay::Instance()->Open();
    pilot.Type("Fun & games");
    pilot.Tap("SEND");
    // The typed ampersand has to be escaped as %26, because a bare one would end the body
    // parameter of the address.
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("?subject=Corvane%20Casino%20Feedback&body=Fun%20%26%20games%0A")));
}

} // namespace

#include "engine/world/Time.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Configuration.h"
#include "platform/MarketingSdk.h"
#include "platform/Service.h"
#include "platform/standins/SoundStandIn.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/BGOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "tests/support/AppTest.h"
#include "tests/support/Recorded.h"

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

// The second button's action has no scheme in front of its query, so a tap on it closes the
// message but must send no event.
constexpr const char* sale = R"({"marketing": {"message": {"title": "Coin Sale", "buttons": [
    {"caption": "Look", "action": "brivanacasino://?event=sale_seen"},
    {"caption": "Broken", "action": "event=sale_seen"}]}}})";

class ServicesJourney : public AppTest {
protected:
    void Set(const char* settings) { pilot.Stage({{"marketing", {{"settings", Json::parse(settings)}}}}); }

    static std::string PictureOf(const Component& screen, const char* field) {
        return Image(screen.GetNode().Get<Node>(field)).GetSprite().Name();
    }
};

TEST_F(ServicesJourney, TheSplashWaitsForTheMarketingService) {
    pilot.Stage(R"({"marketing": {"ready": false}})");
    pilot.Launch();
    // Five seconds give a loader that wrongly ignored the service time to appear; a check straight
    // after the launch would prove nothing.
    pilot.Wait(5);
    EXPECT_FALSE(pilot.Sees("GameLoader"));

    pilot.Stage(R"({"marketing": {"ready": true}})");
    pilot.Until("LoadingOverlay");
    // Exactly one call each: becoming ready late must not start the marketing service or connect
    // attribution twice.
    EXPECT_EQ(Recorded("marketing", "start").size(), 1u);
    EXPECT_EQ(Recorded("attribution", "connect").size(), 1u);
    // The analytics service answers its check of dependencies on a later frame.
    pilot.Frames(1);
    EXPECT_THAT(Recorded("analytics", "analyticsCollection"), Contains(R"({"enabled":true})"));
}

TEST_F(ServicesJourney, TheLoadingScreenNeverShowsWhatIsSwitchedOff) {
    Set(R"({"ShouldDisplayCash": false, "ShouldDisplayCashCompliance": true, "ShouldDisplaySweepstakes": false,
            "ShouldDisplayInstantWinCompliance": false, "ShouldDisplayNowFeaturingAlt": false,
            "LoadingDisclaimerTextGoogle": "Just for fun.", "MessagingEnabled": false})");
    pilot.Launch();
    pilot.Until("LoadingOverlay");
    for (const char* feature : {"CASH PRIZES", "SWEEPSTAKES", "INSTANT WINS", "31 SLOTS"})
        EXPECT_FALSE(pilot.Sees(feature)) << feature;
    EXPECT_TRUE(pilot.Sees("Just for fun."));
    EXPECT_EQ(PictureOf(*LoadingOverlay::Exist(), "ivra"), "shell/host");

    // The same message opens a sheet in the tests below, so its absence here comes from
    // MessagingEnabled being false.
    pilot.Stage(sale);
    EXPECT_FALSE(pilot.Sees("SimulatedSheet"));
}

TEST_F(ServicesJourney, TheLoadingScreenShowsWhatIsSwitchedOn) {
    Set(R"({"ShouldDisplayCashCompliance": true})");
    pilot.Launch();
    pilot.Until("LoadingOverlay");
    for (const char* text : {"CASH PRIZES", "SWEEPSTAKES", "INSTANT WINS", "31 SLOTS", "No purchase necessary."})
        EXPECT_TRUE(pilot.Sees(text)) << text;
    EXPECT_EQ(PictureOf(*LoadingOverlay::Exist(), "ivra"), "shell/host_with_cash");
}

TEST_F(ServicesJourney, TheLobbyBackgroundIndexIsClamped) {
    // Index 1 is in range and picks its own picture, 99 ends at the top one and -4 at the bottom
    // one.
    for (const auto& [index, picture] :
         {std::pair{1, "shell/lobby_ocean"}, {99, "shell/lobby_ruby"}, {-4, "shell/lobby_violet"}}) {
        pilot.Stage({{"marketing", {{"settings", {{"LobbyBackgroundIndex", index}}}}}});
        BGOverlay::Instance()->Open();
        EXPECT_EQ(PictureOf(*BGOverlay::Exist(), "background"), picture);
    }
}

TEST_F(ServicesJourney, AMessageFreezesTheAppUntilItsButtonIsTapped) {
    pilot.LaunchAndLoad();
    pilot.Until("TopBarHUD");
    pilot.Wait(1);
    const Node topBar = TopBarHUD::Exist()->CanvasGroup();
    ASSERT_TRUE(topBar.Interactable());

    pilot.Stage(sale);
    // Taken once the message is up. The app's clock must still show this exact value after a
    // second of the pilot's waiting, and move on after the tap.
    const double shownAt = Time::Elapsed();
    pilot.Wait(1);
    EXPECT_EQ(Time::Elapsed(), shownAt);
    EXPECT_FALSE(topBar.Interactable());
    EXPECT_TRUE(pilot.Sees("SIMULATED"));
    // The cast to a reference throws if another sound service is installed. The reference is kept,
    // so the volume is read from the same object before and after the tap.
    const auto& sound = dynamic_cast<SoundStandIn&>(Service<Sound>());
    EXPECT_EQ(sound.Volume(Sound::Channel::Music), 0);

    pilot.Tap("Look");
    pilot.Wait(0.1);
    EXPECT_GT(Time::Elapsed(), shownAt);
    EXPECT_TRUE(topBar.Interactable());
    EXPECT_GT(sound.Volume(Sound::Channel::Music), 0);
    EXPECT_FALSE(pilot.Sees("SimulatedSheet"));
    EXPECT_THAT(Recorded("marketing", "event"), Contains(R"({"name":"sale_seen","parameters":{}})"));
}

TEST_F(ServicesJourney, AMessageMayComeBeforeTheAudioManager) {
    // The splash holds the loader that makes the audio manager.
    pilot.Stage(R"({"marketing": {"ready": false}})");
    pilot.Launch();
    // Both ways out are tried, the button with the malformed action and the close button, and each
    // must set the time scale back from 0 to 1. The message is staged again for each round because
    // the round before closed it.
    for (const char* control : {"Broken", "SimulatedSheet.closeButton"}) {
        pilot.Stage(sale);
        // This is the precondition of the whole test: with an audio manager present, the early
        // message would not be exercised.
        ASSERT_FALSE(AudioManager::Instance());
        EXPECT_EQ(Time::Scale(), 0);
        pilot.Tap(control);
        EXPECT_EQ(Time::Scale(), 1);
    }
    // Leaves time for an event sent by mistake to reach the record before it is searched.
    pilot.Wait(0.1);
    EXPECT_THAT(Recorded("marketing", "event"), Each(Not(HasSubstr("sale_seen"))));
}

TEST_F(ServicesJourney, NoStandInKeepsAReceiptOrAKey) {
    pilot.LaunchAndLoad();
    Service<MarketingSdk>().NamedEvent("bought", {{"transactionReceipt", "PROOF"}, {"data", "PROOF"}, {"sku", "a"}});
    Service<AnalyticsSdk>().LogEvent("bought", {{"transactionReceipt", "PROOF"}, {"data", "PROOF"}, {"count", 2}});
    // The two adjacent literals join into one expected line. The receipt and the data are masked
    // whatever they hold, while an ordinary parameter such as the count stays readable.
    EXPECT_THAT(pilot.Events(), Contains(R"(analytics event {"name":"bought","parameters":)"
                                         R"({"transactionReceipt":"***","data":"***","count":2}})"));
    // The whole log is searched, including what the launch wrote, so a key handed over at the
    // start of a service would be found too.
    for (const std::string& secret : {std::string("PROOF"), Configuration::GetText("marketing.apiKey"),
                                      Configuration::GetText("attribution.sdkKey")})
        EXPECT_THAT(pilot.Events(), Each(Not(HasSubstr(secret))));
}

} // namespace

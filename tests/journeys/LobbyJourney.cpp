/*
 * Plays through the lobby as a user would: switching tabs, browsing machines, downloading,
 * unlocking and entering them, and coming back. Tests share the LobbyTest fixture, and most follow
 * one pattern: stage the backend or a setting, load, act through the pilot or an overlay's own
 * method, then compare screens, game mode, balances and requests. What the login delivers has to
 * be staged before Load. Changes made later must reach the running app another way, so some tests
 * also write to PlayerDataManager or feed a rebuilt catalogue to SlotsDataManager.
 */
#include "core/Format.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/machines/ThemePopupOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "prizes/InstantWinItem.h"
#include "sandbox/areas/slots/Machines.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "tests/lobby/main/LobbyTest.h"

#include <set>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class LobbyJourney : public LobbyTest {
protected:
    // Index 1 is the second category, the one that OpenLockedCategory leaves locked and that the
    // purchase tests tap.
    static constexpr auto highLimit = "MachineSelectionOverlay.m_catbutton[1]";

    /// The tiers of the featured machines that a part of the lobby shows, in order.
    static std::vector<int> TiersIn(const char* field) {
        // Cards that are inactive or carry no data are passed over, so a hidden card does not
        // appear as a tier. A tier that is no number throws here and fails the test.
        std::vector<int> tiers;
        for (const auto& card : Part(field).GetComponentsInChildren<InstantWinItem>())
            if (const auto& data = card->data; card->IsActive() && data) tiers.push_back(data->tier.Number().value());
        return tiers;
    }

    /// A low-level player in front of a machine whose second category is locked.
    int OpenLockedCategory(int diamondsBeyondThePrice) {
        // The level comes with the login and is therefore staged before Load, while the price can
        // be read only from the catalogue that Load brings.
        StageBackend(R"({"player": {"level": 2}})");
        Load();
        const int price =
            SlotsDataManager::Instance()->GetSlotFromTheme(Theme::SushiRoll)->unlockDiamonds[1].Number().value();
        // The backend and the app each keep a balance, so both are set to the same figure. An
        // argument of 7 leaves 7 diamonds after the purchase; -1 is one diamond short of the
        // price.
        pilot.Stage({{"sandbox", {{"player", {{"diamonds", price + diamondsBeyondThePrice}}}}}});
        PlayerDataManager::Instance()->SetDiamonds(price + diamondsBeyondThePrice);
        pilot.Tap("SLOTS");
        OpenSelection(Theme::SushiRoll);
        return price;
    }
};

TEST_F(LobbyJourney, EveryTabSetsItsModeAndShowsOnlyItsOwnContent) {
    struct Tab {
        const char* button;
        GameMode mode;
        const char* content;
    };
    // What's Hot comes last because the lobby starts there and the button of the tab on show
    // cannot be pressed.
    const Tab tabs[] = {{"slotsButton", GameMode::SlotsMenu, "ThemeButton"},
                        {"sweepstakesButton", GameMode::Sweepstakes, "SweepstakesLobby"},
                        {"tournamentButton", GameMode::TournamentLobby, "TournamentLobby"},
                        {"bingoButton", GameMode::BingoMainMenu, "BingoLobby"},
                        {"whatsHotButton", GameMode::Standby, "CarouselItem"}};
    Load();
    for (const Tab& tab : tabs) {
        pilot.Tap(Format("MainLobbyOverlay.{0}", tab.button));
        pilot.Wait(0.6);
        EXPECT_EQ(Profile::GetGameMode(), tab.mode);
        EXPECT_TRUE(pilot.Sees("FreeCoinsButton"));
        for (const Tab& other : tabs) {
            // The tabs are compared by address, so the content must be seen exactly when the inner
            // loop reaches the tab just tapped. The next check is the reverse: that tab's own
            // button is the one that cannot be pressed.
            EXPECT_EQ(pilot.Sees(other.content), &other == &tab) << other.content << " on " << tab.button;
            EXPECT_EQ(Part(other.button).Interactable(), &other != &tab);
        }
    }
}

TEST_F(LobbyJourney, ASubLobbyOpensAgainWhileItFadesOut) {
    Load();
    for (const auto& [button, lobby] : {std::pair("MainLobbyOverlay.tournamentButton", "TournamentLobby"),
                                        std::pair("MainLobbyOverlay.bingoButton", "BingoLobby"),
                                        std::pair("MainLobbyOverlay.sweepstakesButton", "SweepstakesLobby")}) {
        pilot.Tap(button);
        pilot.Wait(0.6);
        MainLobbyOverlay::Exist()->OnClickWhatsHot();
        // Two frames leave the sub-lobby partly faded, so the click below lands before the fade
        // has ended.
        pilot.Frames(2);
        // Keeps the part after the dot, "bingoButton" out of "MainLobbyOverlay.bingoButton", and
        // clicks that node directly.
        Button(Part(Text::Split(button, ".").back().c_str())).Click();
        // Long enough for the interrupted fade to run out, so a leftover step that still hid the
        // reopened lobby would be caught.
        pilot.Wait(0.6);
        EXPECT_TRUE(pilot.Sees(lobby)) << lobby;
    }
}

TEST_F(LobbyJourney, TheContentSlidesAsideForFeaturedTilesAndBack) {
    Load();
    pilot.Wait(2);
    const float aside = MainLobbyOverlay::FeaturedShift();
    EXPECT_GT(aside, 0);
    TopBarHUD::Instance()->HideFeaturedContent();
    pilot.Wait(0.25);
    // Halfway through the slide a wide band is accepted, because frame times vary: with a shift of
    // 100, anything from 25 to 75 passes. Once the slide is over the shift must be exactly 0.
    EXPECT_NEAR(MainLobbyOverlay::FeaturedShift(), aside / 2, aside / 4);
    pilot.Wait(0.3);
    EXPECT_EQ(MainLobbyOverlay::FeaturedShift(), 0);

    TopBarHUD::Instance()->ShowFeaturedContent();
    pilot.Wait(0.25);
    // The flag changes while the slide is under way. A target fixed at the start would leave the
    // content aside with no tiles beside it.
    TopBarHUD::Instance()->hasFeaturedActive = false;
    pilot.Wait(0.3);
    EXPECT_EQ(MainLobbyOverlay::FeaturedShift(), 0) << "a slide ends where the tiles are by then";
}

TEST_F(LobbyJourney, RichGamesMoveForwardInWhatsHot) {
    StageBackend(R"({"player": {"level": 2}})");
    Load();
    EXPECT_THAT(TiersIn("hotListParent"), ElementsAre(0, 2, 1)) << "exactly $100 is not rich";
    // By default tier 2 moves one place forward, from 0, 1, 2 to 0, 2, 1. A placement of -5
    // reaches past the start of the list and has to stop at the front, and with a threshold of 500
    // no card moves.
    for (const auto& [settings, tiers] : {std::pair(R"({"ReindexPlacement": -5})", std::vector{2, 0, 1}),
                                          std::pair(R"({"WinValueThreshold": 500})", std::vector{0, 1, 2})}) {
        Set(settings);
        // The list is ordered when the lobby opens, so it is opened again for the new setting to
        // show.
        MainLobbyOverlay::Exist()->Open();
        pilot.Wait(0.5);
        EXPECT_EQ(TiersIn("hotListParent"), tiers) << settings;
    }
}

TEST_F(LobbyJourney, TheFeaturedStripCanLeaveOutLowerTiers) {
    Load();
    PlayerDataManager::Instance()->SetPlayerTier("highLimit");
    pilot.Tap("SLOTS");
    EXPECT_THAT(TiersIn("instantWinGroup"), ElementsAre(0, 1, 2));
    Set(R"({"ShouldDisplayLowerInstantWinTiers": false})");
    // Opening the tab again refills the strip under the changed setting; tier 0 then drops out for
    // this highLimit player.
    MainLobbyOverlay::Exist()->OpenTab("slots", "");
    EXPECT_THAT(TiersIn("instantWinGroup"), ElementsAre(1, 2));
}

TEST_F(LobbyJourney, BackLeadsToWhereTheMachineWasEntered) {
    const auto goBack = [&] {
        pilot.Tap("TopBarHUD.m_backButton");
        // Both waits come before the mode is read, so that the result is the tab the player ends
        // on and not a state passed through while loading.
        pilot.Until("MainLobbyOverlay");
        pilot.UntilGone("LoadingOverlay");
        return Profile::GetGameMode();
    };
    Load();
    // Set by hand because the machine button is called directly below, without a tap on a What's
    // Hot card.
    TopBarHUD::HasNavigatedFromWhatsHot = true;
    MainLobbyOverlay::Exist()->OnMachineButton(Theme::Fairy.Chapter(), true, false);
    UntilPlaying(Theme::Fairy);
    EXPECT_EQ(goBack(), GameMode::Standby);

    Play(Theme::SushiRoll);
    // Expecting SlotsMenu here shows that the What's Hot origin of the first round no longer
    // counts for the second machine.
    EXPECT_EQ(goBack(), GameMode::SlotsMenu);
}

TEST_F(LobbyJourney, CallsFromInsideAMachineLeaveItFirst) {
    Load();
    Play(Theme::SushiRoll);
    MainLobbyOverlay::Instance()->OnMachineButton(Theme::Fairy.Chapter(), false, true);
    UntilPlaying(Theme::Fairy);

    // The link asks not to return home, yet the machine still has to be left, because the bingo
    // lobby belongs to the main lobby.
    pilot.Link("brivanacasino://?action=openbingo&returnToHome=false");
    pilot.UntilGone("SlotsHUD");
    EXPECT_FALSE(SlotsGameController::IsLoaded());
    EXPECT_TRUE(pilot.Sees("MainLobbyOverlay"));
    EXPECT_EQ(Profile::GetGameMode(), GameMode::BingoMainMenu);
}

TEST_F(LobbyJourney, WithCashSwitchedOffTheLobbyShowsNone) {
    Set(R"({"ShouldDisplayCash": false})");
    const auto expectNoCash = [&] {
        // The lobby otherwise starts on What's Hot in Standby; with cash off it has to start on
        // the slots tab instead.
        EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu);
        for (const char* word : {"$", "CASH", "WHAT'S HOT", "PRIZES"})
            EXPECT_THAT(pilot.Texts(), Each(Not(HasSubstr(word))));
        EXPECT_FALSE(pilot.Sees("InstantWinItem"));
    };
    Load();
    expectNoCash();
    // The overlay is closed until it is gone and then opened anew, so that a second opening is
    // held to the same rule as the first.
    MainLobbyOverlay::Exist()->Close();
    pilot.UntilGone("MainLobbyOverlay");
    MainLobbyOverlay::Instance()->Open();
    OpenSelection(Theme::SushiRoll);
    expectNoCash();
}

TEST_F(LobbyJourney, TheGridShowsEveryMachineWithItsLock) {
    StageBackend(R"({"player": {"level": 2}})");
    Load();
    pilot.Tap("SLOTS");
    // A set drops duplicates, so two machines with the same caption would make the count fall
    // below 31.
    std::set<std::string> names;
    for (const Theme theme : Theme::List()) {
        const Node button = ButtonOf(theme)->GetNode();
        names.insert(button.Get<std::string>("caption"));
        EXPECT_EQ(button.Get<Node>("comingSoonTag").ActiveSelf(), theme == Theme::Zeus);
        // Zeus shows the coming-soon tag and is left out of the level checks below.
        if (theme == Theme::Zeus) continue;
        const int level = SlotsDataManager::Instance()->GetSlotFromTheme(theme)->UnlockLevel(0).value();
        // A machine that needs exactly the player's level 2 is open; the lock and the level label
        // start at 3.
        EXPECT_EQ(ButtonOf(theme)->Lock(), level > 2) << theme.Name();
        EXPECT_EQ(Label(button.Get<Node>("m_reqLevel")).Text(), level > 2 ? ToText(level) : "");
    }
    EXPECT_EQ(names.size(), 31u);
    EXPECT_EQ(Part("themeGrid").Child(0), ButtonOf(Theme::SushiRoll)->GetNode());

    pilot.Tap(Theme::NeonCity.DisplayName());
    pilot.Until("MachineSelectionOverlay");
}

TEST_F(LobbyJourney, AMachineWhoseRecordListsNoLevelsIsStillPlayedOrLocked) {
    Load();
    const auto catalogue = SlotsDataManager::Instance();
    const std::vector<int>& amounts = catalogue->InstantWinAmounts();
    // InitSlots takes a whole response, so the parts this test does not change are carried over
    // from the loaded catalogue.
    SlotsDataManager::SlotsResponseDataModel settings{.featuredSlotMachines = catalogue->FeaturedSlots(),
                                                      .maxCashAmounts = {amounts.begin(), amounts.end()},
                                                      .designHomeUnlock = catalogue->DesignHomeUnlock()};
    for (const Theme theme : {Theme::SushiRoll, Theme::NeonCity}) {
        settings.unlockConfig.push_back(*catalogue->GetSlotFromTheme(theme));
        // Clears the levels in the copy just added, so the catalogue keeps its own record until
        // InitSlots is called.
        settings.unlockConfig.back().unlockLevels.clear();
    }
    catalogue->InitSlots(settings);
    pilot.Tap("SLOTS");

    // With no levels to go by, the two machines must still differ: SushiRoll is open and NeonCity
    // locked, and neither shows a level or passes for coming soon.
    for (const auto& [theme, isUnlocked] : {std::pair(Theme::SushiRoll, true), std::pair(Theme::NeonCity, false)}) {
        const Node button = ButtonOf(theme)->GetNode();
        EXPECT_FALSE(button.Get<Node>("comingSoonTag").ActiveSelf()) << theme.Name();
        EXPECT_EQ(ButtonOf(theme)->Lock(), !isUnlocked) << theme.Name();
        EXPECT_EQ(Label(button.Get<Node>("m_reqLevel")).Text(), "");
    }
    OpenSelection(Theme::SushiRoll);
}

// A list of unlock levels that the login spoils is spoilt whole: its machine stays locked, names no level and is not
// ordered by it, and none of its categories is offered, where it showed "LEVEL -4321" first in the grid.
TEST_F(LobbyJourney, AMachineWhoseUnlockLevelsCannotBeReadStaysLockedAndNamesNone) {
    const auto& machines = sandbox::slots::Machines();
    // The machine's position in the sandbox list serves as its index in the login answer: at
    // position 5 the path would be "/data/settingsGet/unlockConfig/5/unlockLevels". The check
    // below stops the test if the machine is not listed, as the path would then point past the
    // end.
    const auto neon = std::ranges::find(machines, Theme::NeonCity.Name(), &sandbox::slots::Machine::theme);
    ASSERT_NE(neon, machines.end());
    const std::string pointer = Format("/data/settingsGet/unlockConfig/{0}/unlockLevels", neon - machines.begin());
    pilot.Stage(
        {{"sandbox", {{"fault", {{"route", "batch/login"}, {"set", {{pointer, {-4321}}}}, {"applied", true}}}}}});
    Load();
    pilot.Tap("SLOTS");

    EXPECT_TRUE(ButtonOf(Theme::NeonCity)->Lock());
    EXPECT_EQ(Label(ButtonOf(Theme::NeonCity)->GetNode().Get<Node>("m_reqLevel")).Text(), "");
    EXPECT_FALSE(pilot.Sees("-4321"));
    EXPECT_EQ(Part("themeGrid").Child(0), ButtonOf(Theme::SushiRoll)->GetNode());
    // A locked machine still opens its selection, which is where the player is told why nothing
    // can be played.
    pilot.Tap(Theme::NeonCity.DisplayName());
    pilot.Until("MachineSelectionOverlay");
    for (const Node& button : MachineSelectionOverlay::Exist()->GetNode().Get<std::vector<Node>>("m_catbutton"))
        EXPECT_FALSE(button.ActiveSelf());
    EXPECT_TRUE(pilot.Sees("not open to play right now"));
}

// A category whose unlock price or bets cannot be read is not offered, where it showed them as 0.
TEST_F(LobbyJourney, ACategoryWhoseFiguresCannotBeReadIsNotOffered) {
    Load();
    const auto catalogue = SlotsDataManager::Instance();
    // The record is edited as JSON because "lots" has to go through the same reading as a backend
    // answer.
    Json machine = ToJson(*catalogue->GetSlotFromTheme(Theme::SushiRoll));
    ASSERT_GE(machine["betValues"].size(), 3U);
    // Category 1 loses its unlock price and category 2 its lowest bet, while category 0 stays
    // whole and must remain on offer.
    machine["unlockDiamonds"][1] = "lots";
    machine["betValues"][2]["min"] = "lots";
    const std::vector<int>& amounts = catalogue->InstantWinAmounts();
    SlotsDataManager::SlotsResponseDataModel settings{.featuredSlotMachines = catalogue->FeaturedSlots(),
                                                      .maxCashAmounts = {amounts.begin(), amounts.end()},
                                                      .designHomeUnlock = catalogue->DesignHomeUnlock()};
    settings.unlockConfig.push_back(FromJson<SlotsDataManager::SlotsDataModel>(machine));
    // Bet ranges travel apart from the unlock records and are matched by key, so the spoilt range
    // is sent under the key of the machine added above.
    settings.minMaxBetValues.push_back(FromJson<SlotsDataManager::SlotsBetDataModel>(
        Json{{"theme", settings.unlockConfig.back().BetRangeKey()}, {"betValues", machine["betValues"]}}));
    catalogue->InitSlots(settings);

    pilot.Tap("SLOTS");
    OpenSelection(Theme::SushiRoll);
    const auto buttons = MachineSelectionOverlay::Exist()->GetNode().Get<std::vector<Node>>("m_catbutton");
    EXPECT_TRUE(buttons[0].ActiveSelf());
    EXPECT_FALSE(buttons[1].ActiveSelf());
    EXPECT_FALSE(pilot.Sees("not open to play right now"));
    EXPECT_FALSE(buttons[2].ActiveSelf());
    EXPECT_FALSE(pilot.TryTap(highLimit));
}

TEST_F(LobbyJourney, AMachineIsDownloadedOnOneTapAndOpenedOnTheNext) {
    const Theme theme = Theme::Golf;
    Load();
    pilot.Tap("SLOTS");
    const Node badge = ButtonOf(theme)->GetNode().Get<Node>("m_dlImage");
    EXPECT_TRUE(badge.ActiveSelf());

    // The delay keeps the download open long enough to see the lock and to try a second tap, which
    // must be refused.
    StageBackend(R"({"fault": {"route": "/level", "delay": 1}})");
    pilot.Tap(theme.DisplayName());
    EXPECT_TRUE(ButtonOf(theme)->DLLock());
    EXPECT_FALSE(pilot.TryTap(theme.DisplayName()));
    pilot.Until("the download", [&] { return !ButtonOf(theme)->DLLock(); });
    EXPECT_FALSE(badge.ActiveSelf());
    // The end of a download must not open the selection by itself; that takes the next tap.
    EXPECT_FALSE(pilot.Sees("MachineSelectionOverlay"));
    pilot.Tap(theme.DisplayName());
    pilot.Until("MachineSelectionOverlay");
}

TEST_F(LobbyJourney, ADownloadFromTheSelectionShowsOnTheTappedCategory) {
    Load();
    MachineSelectionOverlay::Instance()->Open(Theme::Fairy.Value());
    const auto isDownloading = [](int category) {
        const auto buttons = MachineSelectionOverlay::Exist()->GetNode().Get<std::vector<Node>>("m_catbutton");
        return buttons[category].Get<Node>("m_DLLock").ActiveSelf();
    };
    StageBackend(R"({"fault": {"route": "/level", "delay": 1}})");
    pilot.Tap(highLimit);
    // Checked on both buttons, because a mark on category 0 would point at a choice the player did
    // not make.
    EXPECT_FALSE(isDownloading(0));
    EXPECT_TRUE(isDownloading(1));
    pilot.Until("the download", [&] { return !isDownloading(1); });
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
}

// Covers the way back from an entry that was begun but not completed: the loading overlay has to
// go, and the mode must be Standby, as before the attempt.
TEST_F(LobbyJourney, AMachineThatFailsToLoadLeavesThePlayerInTheLobby) {
    Load();
    StageBackend(R"({"fault": {"route": "/level", "status": 404, "times": -1}})");
    MainLobbyOverlay::Exist()->OnMachineButton(Theme::Fairy.Chapter(), true, false);
    pilot.Until("Network Error");
    pilot.UntilGone("LoadingOverlay");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    EXPECT_TRUE(pilot.Sees("MainLobbyOverlay"));
}

TEST_F(LobbyJourney, AnUnlockIsCelebratedOnceAndOnlyInView) {
    Load();
    pilot.Tap("SLOTS");
    EXPECT_TRUE(ButtonOf(Theme::SushiRoll)->GetNode().Get<bool>("opening"));
    EXPECT_FALSE(Preferences::HasKey("theme_unlocked_anim_20"));
    // Gives the opening animation time to end, so that coming back to the tab shows whether it
    // would start a second time.
    pilot.Wait(1.5);
    pilot.Tap("BINGO");
    pilot.Tap("SLOTS");
    EXPECT_FALSE(ButtonOf(Theme::SushiRoll)->GetNode().Get<bool>("opening"));
}

TEST_F(LobbyJourney, ACategoryIsBoughtWithTwoTapsAndPlayed) {
    const int price = OpenLockedCategory(7);
    // The first tap only arms the purchase, so there is a prompt but no request yet. The second
    // tap sends it.
    pilot.Tap(highLimit);
    EXPECT_TRUE(pilot.Sees("Tap again to unlock!"));
    EXPECT_TRUE(pilot.Backend().Sent("slots/unlock").empty());
    pilot.Tap(highLimit);
    pilot.UntilGone("LoadingIndicatorOverlay");
    pilot.Wait(1.2);
    EXPECT_EQ(pilot.Backend().Sent("/sushiroll/1").size(), 1u);
    // The balance was set to the price plus 7, so 7 remain if the price was taken exactly once.
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), 7);
    EXPECT_THAT(pilot.Texts(), Contains("7"));
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr(Format(R"("bettingTier":1,"diamondCost":{0})", price))));

    // The same button now enters the machine, and the bet category must be the one that was
    // tapped.
    pilot.Tap(highLimit);
    UntilPlaying(Theme::SushiRoll);
    EXPECT_EQ(Profile::GetBetCategory(), 1);
}

TEST_F(LobbyJourney, OneDiamondTooFewArmsNothing) {
    OpenLockedCategory(-1);
    pilot.Tap(highLimit);
    // Tapped twice because one tap sends nothing even when the player can pay; only a second would
    // show a wrongly armed purchase.
    pilot.Tap(highLimit);
    EXPECT_TRUE(pilot.Sees("Not enough diamonds"));
    EXPECT_TRUE(pilot.Backend().Sent("slots/unlock").empty());
}

TEST_F(LobbyJourney, AFailedUnlockCostsNothingAndALateOneStillCounts) {
    const int price = OpenLockedCategory(0);
    StageBackend(
        R"({"fault": [{"route": "slots/unlock", "body": {"status": true}}, {"route": "slots/unlock", "delay": 1}]})");
    pilot.Tap(highLimit);
    pilot.Tap(highLimit);
    pilot.Until("Could not unlock machine");
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), price);
    pilot.Tap("OK");

    // One tap is enough this time, as the category stays armed after the failure. Going back
    // closes the selection while the answer is still under way, and the price must be taken all
    // the same.
    pilot.Tap(highLimit);
    pilot.Back();
    pilot.UntilGone("MachineSelectionOverlay");
    pilot.UntilGone("LoadingIndicatorOverlay");
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), 0);
    EXPECT_TRUE(SlotsDataManager::Instance()->IsMachineCategoryUnlocked(Theme::SushiRoll.Value(), 1));
}

TEST_F(LobbyJourney, TheNewMachinePopupShowsOnlyForANewMachine) {
    StageBackend(R"({"player": {"level": 2}})");
    Load();
    ThemePopupOverlay::Instance()->Open();
    EXPECT_FALSE(ThemePopupOverlay::IsShown());

    const int level = SlotsDataManager::Instance()->GetSlotFromTheme(Theme::Viking)->UnlockLevel(0).value();
    // The level is raised in the backend and in the app alike, to exactly the one at which Viking
    // opens.
    pilot.Stage({{"sandbox", {{"player", {{"level", level}}}}}});
    PlayerDataManager::Instance()->SetExperience(0, 100, level);
    // During a tournament the popup may appear but must not offer to play.
    Profile::SetOnTournament(1);
    ThemePopupOverlay::Instance()->Open();
    EXPECT_FALSE(ThemePopupOverlay::Exist()->GetNode().Get<Node>("m_Play").ActiveSelf());
    pilot.Tap("ThemePopupOverlay.closeButton");

    Profile::SetOnTournament(0);
    // A bet category left over from earlier play; a machine entered from the popup has to start at
    // 0 instead. The bingo tab opened next must likewise be gone once the machine runs.
    Profile::SetBetCategory(2);
    pilot.Tap("MainLobbyOverlay.bingoButton");
    ThemePopupOverlay::Instance()->Open();
    pilot.Tap("ThemePopupOverlay.m_Play");
    UntilPlaying(Theme::Viking);
    EXPECT_FALSE(pilot.Sees("BingoLobby"));
    EXPECT_EQ(Profile::GetBetCategory(), 0);
}

} // namespace

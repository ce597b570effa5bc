/*
 * Checks what a slot machine does when loading or a spin goes wrong: spoiled replies, refused
 * bets, a lost network, a machine closed halfway. Many of the tests stage a reply in the sandbox
 * backend, load or spin through the pilot, then compare the screen and the wallet with what stood
 * before. A reply has to be staged before the request it is meant for, and a popup is closed
 * between cases so that its text cannot pass for a new one.
 */
#include "engine/world/Time.h"
#include "lobby/topbar/TopBarHUD.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/support/Profile.h"
#include "tests/support/SlotMachineTest.h"

namespace {

constexpr auto spinRoute = "POST slots/";

class SlotFailures : public SlotMachineTest {
protected:
    void AnswerNext(const std::string& route, const Json& body) {
        pilot.Stage({{"sandbox", {{"fault", {{"route", route}, {"body", body}}}}}});
    }
    // Works as a JSON merge patch: objects merge key by key, null removes a key and an array
    // replaces the old one whole. So {"data": null} yields a reply without "data", and a patched
    // "wheelList" keeps nothing of the good one.
    static Json Patched(const Json& reply, const char* patch) {
        Json patched = reply;
        patched.merge_patch(Json::parse(patch));
        return patched;
    }
    void Dismiss(const std::string& screen) {
        pilot.Tap(screen + ".okayButton");
        pilot.UntilGone(screen);
    }
};

} // namespace

TEST_F(SlotFailures, AMachineThatCannotBePlayedFailsToLoad) {
    Enter(Theme::SushiRoll);
    const Json good = pilot.Backend().Sent("GET slots").back().reply;
    // Pay lines are stored by reel, then by line, each number being a row from 0 to 2. The patches
    // include four reels instead of five, one reel with two lines where the others have one, a row
    // 3, and no lines at all.
    for (const char* patch :
         {R"({"status": false})", R"({"data": null})", R"({"data": {"m_paylines": [[1], [1], [1], [1]]}})",
          R"({"data": {"m_paylines": [[1], [1], [1, 1], [1], [1]]}})",
          R"({"data": {"m_paylines": [[1], [1], [3], [1], [1]]}})", R"({"data": {"m_paylines": [[], [], [], [], []]}})",
          R"({"data": {"slotsBetValues": [[]]}})", R"({"data": {"slotCategoryIds": []}})",
          R"({"data": {"playerFreeSpinData": {"count": 1, "category": 9}}})"}) {
        AnswerNext("GET slots", Patched(good, patch));
        Machine()->Init();
        pilot.Wait(0.2);
        EXPECT_TRUE(pilot.Sees("SLOT LOADING FAILED")) << patch;
        NoInternetOverlay::Instance()->Close();
        pilot.UntilGone("NoInternetOverlay");
    }

    Profile::CurrentTheme = Theme::None;
    Machine()->Init();
    EXPECT_TRUE(pilot.Sees("SLOT LOADING FAILED"));
}

TEST_F(SlotFailures, NothingOfAClosedMachineRunsOn) {
    Stage(R"({"grant": {"cur10": [{"type": "FREE_SPIN", "spins": 1, "theme": 8}]}})");
    Enter(Theme::SushiRoll);
    Machine()->SetIsInBonusOverlay(true);
    TopBarHUD::Instance()->OnClickBack(true);
    pilot.Wait(3);
    EXPECT_THAT(Spins(), testing::IsEmpty());

    // The reply comes a second late, after the machine was left. The wait of four seconds outlasts
    // it, so a load that ran on would show itself as a spin or a message.
    Stage(R"({"fault": {"route": "GET slots", "delay": 1}})");
    SlotsPlay::Open(pilot, Theme::SushiRoll);
    TopBarHUD::Instance()->OnClickBack(true);
    pilot.Wait(4);
    EXPECT_THAT(Spins(), testing::IsEmpty());
    EXPECT_FALSE(pilot.Sees("SlotsMessageOverlay"));

    // Set on the machine just left, the flag must not hold back the next one, whose spin is the
    // only one of the whole test.
    Machine()->SetIsInBonusOverlay(true);
    Enter(Theme::Fairy);
    Play("lose");
    EXPECT_EQ(Spins().size(), 1);
}

TEST_F(SlotFailures, AnUnusableReplyIsAFailedSpinThatReturnsTheBet) {
    Enter(Theme::SushiRoll);
    Time::SetScale(4);
    Play("lines");
    const Json good = Spins().back().reply;
    const ReelWindow window = Window();
    const uint64_t coins = Coins();

    for (const char* patch : {R"({"data": null})", R"({"data": {"status": false, "errorCode": "ANY"}})",
                              R"({"data": {"wheelList": [["A", "A", "A"]]}})",
                              R"({"data": {"wheelList": [["A"], ["A"], ["A"], ["A"], ["A"]]}})",
                              R"({"data": {"wheelList": [["A", "K", "Q"], ["A", "K", "Q"], ["A", "K", "Q"],
                                                         ["A", "K", "Q"], ["A", "K", "Joker"]]}})"}) {
        AnswerNext(spinRoute, Patched(good, patch));
        Play();
        EXPECT_TRUE(pilot.Sees("Make sure you have enough coins!")) << patch;
        EXPECT_EQ(Coins(), coins) << patch;
        EXPECT_EQ(Window(), window) << patch;
        Dismiss("PromptOverlay");
    }
}

TEST_F(SlotFailures, AFeatureWithoutItsDataIsSkipped) {
    Time::SetScale(6);
    const auto features = R"([["Mega", "Bonus", "K"], ["Mega", "Bonus", "A"], ["Mega", "Bonus", "Q"],
                              ["Mega", "A", "J"], ["Mega", "A", "J"]])";
    // Lands Mega and Bonus symbols without the data for their features. The rest must still be
    // taken on: the balance becomes 777, -3 free spins count as 0, and a category index of 40
    // leaves category 0.
    const Json reply = {
        {"status", true},
        {"data", {{"status", true}, {"wheelList", Json::parse(features)}, {"coins", 777}, {"freeSpins", -3}}}};
    for (const Theme& theme : {Theme::JewelRush, Theme::WildWest}) {
        Enter(theme);
        for (const char* patch :
             {"{}", R"({"jackpotData": {"jackpotShowType": "CAR"}, "data": {"instantWinData": {"prizeSequence": []}}})",
              R"({"jackpotData": {"jackpotShowType": "VIP", "cur10": [{"type": "VIP"}]}})",
              R"({"data": {"overrideBetAmount": true, "slotCategoryIndex": 40, "validBetValues": [5]}})"}) {
            AnswerNext(spinRoute, Patched(reply, patch));
            Play();
            EXPECT_EQ(Coins(), 777) << patch;
            EXPECT_EQ(Machine()->FreeSpinCounter(), 0);
            EXPECT_EQ(Profile::GetBetCategory(), 0);
            EXPECT_TRUE(Cell(0, 0)->BaseSpriteRenderer().GetSprite());
        }
    }
}

TEST_F(SlotFailures, ARefusedBetComesBackAsItWasTaken) {
    Enter(Theme::SushiRoll);
    const uint64_t coins = Coins();
    AnswerNext(spinRoute, Json::parse(R"({"status": true, "validBetValues": [300, 600], "slotCategoryIndex": 0,
                                          "data": {"status": false, "errorCode": "SLOTS_INVALID_BET_AMOUNT"}})"));
    Play();
    EXPECT_TRUE(pilot.Sees("Invalid bet amount, bet values have been refreshed."));
    // The bet becomes 300, from the refreshed values, yet the balance must match the one before
    // the spin: what comes back is the amount taken, not one worked out from the new list.
    EXPECT_EQ(SlotsHUD::Instance()->TotalBet(), 300);
    EXPECT_EQ(Coins(), coins);
    Dismiss("PromptOverlay");

    Stage(R"({"player": {"level": 0}})");
    SlotsPlay::Enter(pilot, Theme::Zeus);
    Play();
    pilot.Until("FEATURED MACHINE EXPIRED");
    EXPECT_FALSE(SlotsGameController::IsLoaded());
    EXPECT_EQ(Coins(), coins);
}

TEST_F(SlotFailures, ALostNetworkReturnsTheBetOnceAndPlayGoesOn) {
    Enter(Theme::SushiRoll);
    const uint64_t coins = Coins();
    Stage(R"({"offline": true})");
    SlotsPlay::Spin(pilot);
    // The bet leaves the wallet as the spin starts, before its outcome is known. Later the balance
    // must equal the starting one exactly, as a bet returned twice would leave it one bet too
    // high.
    EXPECT_EQ(Coins(), coins - SlotsHUD::Instance()->TotalBet());
    SlotsPlay::Finish(pilot);
    EXPECT_TRUE(pilot.Sees("SPIN FAILED"));

    Stage(R"({"offline": false})");
    Dismiss("NoInternetOverlay");
    pilot.Wait(2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(TopBarHUD::Instance()->m_coinsText.Text(), "5,000,000");
    Play("lines");
    EXPECT_EQ(Coins(), BackendCoins());
}

#include "lobby/topbar/rewards/AnimationObject.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "player/levels/LevelUpOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "shell/startup/GameLoader.h"
#include "tests/journeys/ReplyFaults.h"

#include <limits>

namespace {

using namespace replyfaults;

/// The last reply that the backend gave to these calls.
Json LastReply(Pilot& pilot, const char* call) {
    return pilot.Backend().Sent(call).back().reply;
}

/// Whether a reward is flying to the top bar.
bool Flying() {
    const auto layer = GameLoader::Instance()->GetNode().GetComponentInChildren<FlyInLayer>();
    return std::ranges::any_of(layer->GetNode().GetComponentsInChildren<AnimationObject>(),
                               [](const auto& icon) { return icon->IsActive(); });
}

/// A screen that shows a payment when it opens and pays it on its player's tap, and a payment that lands between the
/// two and leaves it no room.
struct RefusedAtTheTap {
    const char* name;
    /// Until the screen shows its payment.
    std::function<void(Pilot&)> open;
    std::function<void(Pilot&)> meanwhile;
    /// The player's tap that takes it, and the title of what the screen says of a payment that did not come.
    const char* tap;
    const char* pendingTitle;
    /// What else must show no win.
    std::function<void(Pilot&)> expectNoWin = [](Pilot&) {};
    /// What of the screen shows the payment while it stays up after the tap, which the refusal must leave empty.
    std::vector<const char*> showing = {};
};

void PrintTo(const RefusedAtTheTap& path, std::ostream* out) {
    *out << path.name;
}

/// Near the top of their counts, where what one more reply pays can leave the next no room.
constexpr int diamondsRoom = 10;
constexpr int ticketsRoom = 3;

/// Another reply pays, as the backend first and then the app take it.
void DiamondsLand(Pilot& pilot, int diamonds) {
    pilot.Stage({{"sandbox", {{"grant", {{"cur4", diamonds}}}}}});
    ASSERT_TRUE(PlayerDataManager::Instance()->Credit(0, diamonds));
}

/// A reply of so many coins that the sum credited since the login, which is counted in 64 bits as they are, leaves
/// these no room. The backend could not hold them.
std::function<void(Pilot&)> CoinsLandBefore(int64_t (*offered)(Pilot&)) {
    return [offered](Pilot& pilot) {
        const auto player = PlayerDataManager::Instance();
        const int64_t room = std::numeric_limits<int64_t>::max() - player->Credited().coins;
        ASSERT_TRUE(player->Credit(room - offered(pilot) + 1));
    };
}

/// Two rewards, each of which fits alone.
void TwoRewards(Pilot& pilot, const PrizeDataModel& reward) {
    Lobby(pilot);
    for (int each = 0; each < 2; ++each)
        ASSERT_NE(RewardOverlay::Instance()->Open(reward, "CLAIM", "YOUR REWARD:"), RewardOverlay::noReward);
    pilot.Until("RewardOverlay");
}

void ClaimTheFirst(Pilot& pilot) {
    pilot.Tap("RewardOverlay.claimBtn");
    pilot.Until("the second reward",
                [] { return RewardOverlay::Exist()->GetNode().Get<Node>("claimBtn").Interactable(); });
}

PrizeDataModel Tickets(int count) {
    PrizeDataModel tickets;
    for (int ticket = 0; ticket < count; ++ticket)
        tickets.AddCur10({.type = "BINGO_P_CARD"});
    return tickets;
}

const RefusedAtTheTap refusedAtTheTap[] = {
    {"LevelUp",
     [](Pilot& pilot) {
         Lobby(pilot);
         LevelUpOverlay::Instance()->Open({.cur3 = 2500, .cur4 = diamondsRoom - 2, .newLevel = 901}, {}, {});
         pilot.Until("LevelUpOverlay");
     },
     [](Pilot& pilot) { DiamondsLand(pilot, 5); },
     "LevelUpOverlay.m_collectBtn",
     "Level Up",
     [](Pilot&) {},
     {"LevelUpOverlay.m_rewardTitleText", "LevelUpOverlay.m_prizeText", "LevelUpOverlay.m_diamondText"}},
    {"DailyWheel",
     Staged(R"({"dailyWheel": {"due": true}})",
            [](Pilot& pilot) {
                Lobby(pilot);
                pilot.Until("the wheel has stopped", [] {
                    return FreeSpinOverlay::Exist() &&
                           FreeSpinOverlay::Exist()->GetNode().Get<Node>("m_collectPanel").ActiveSelf();
                });
            }),
     CoinsLandBefore(
         [](Pilot& pilot) -> int64_t { return LastReply(pilot, "DAILY_BONUS")["data"]["rewardData"]["totalPrize"]; }),
     "FreeSpinOverlay.m_claimBtn", "Daily Bonus"},
    {"TwoRewardsOfDiamonds", [](Pilot& pilot) { TwoRewards(pilot, {.cur4 = diamondsRoom - 4}); }, ClaimTheFirst,
     "RewardOverlay.claimBtn", "Reward"},
    {"TwoRewardsOfGoldenTickets", [](Pilot& pilot) { TwoRewards(pilot, Tickets(ticketsRoom - 1)); }, ClaimTheFirst,
     "RewardOverlay.claimBtn", "Reward"},
    {"SwappedCashPrize",
     [](Pilot& pilot) {
         BingoWithCashOnly(pilot);
         pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
         pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
         pilot.Until("RewardOverlay");
     },
     CoinsLandBefore(
         [](Pilot& pilot) -> int64_t { return LastReply(pilot, "cashwins/convert/")["convertedData"]["cur3"]; }),
     "RewardOverlay.claimBtn", "Reward", NoBingoPrize},
};

class RefusedAtTheTapJourney : public AppTest, public testing::WithParamInterface<RefusedAtTheTap> {
protected:
    RefusedAtTheTapJourney() : AppTest({.player = "veteran"}) {}

    static std::array<int64_t, 3> Held() {
        const auto player = PlayerDataManager::Instance();
        return {static_cast<int64_t>(player->Coins()), player->Diamonds(),
                BingoDataManager::Instance()->NumberOfPrizeRoundCards()};
    }
};

// The wallet took the payment when the screen opened, but not after what landed before the tap: the tap asks again,
// and then flies nothing, moves no counter, shows nothing more of it and says that it is pending.
TEST_P(RefusedAtTheTapJourney, SaysThatItIsPendingAndPaysNothing) {
    const RefusedAtTheTap& path = GetParam();
    constexpr int most = std::numeric_limits<int>::max();
    pilot.Stage({{"sandbox", {{"player", {{"diamonds", most - diamondsRoom}, {"tickets", most - ticketsRoom}}}}}});
    path.open(pilot);
    path.meanwhile(pilot);
    // Until what landed has flown and counted up.
    pilot.Wait(3);
    const auto held = Held();
    const std::string shown = CountersShown(pilot);
    for (const char* part : path.showing)
        EXPECT_THAT(pilot.Texts(part), testing::Not(testing::IsEmpty())) << part << " before the tap";

    pilot.Tap(path.tap);
    for (const char* part : path.showing)
        EXPECT_THAT(pilot.Texts(part), testing::IsEmpty()) << part;
    bool flew = false;
    for (double waited = 0; waited < 3; waited += 0.1) {
        pilot.Wait(0.1);
        flew = flew || Flying();
    }
    EXPECT_FALSE(flew);
    EXPECT_THAT(pilot.Texts("PromptOverlay.m_txtTitle"), testing::ElementsAre(path.pendingTitle));
    EXPECT_THAT(Text::Join(pilot.Texts("PromptOverlay.m_txtMessage"), ""), testing::HasSubstr("at a later time"));
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(CountersShown(pilot), shown);
    pilot.Tap("PromptOverlay.okayButton");
    pilot.Wait(3);
    path.expectNoWin(pilot);
}

INSTANTIATE_TEST_SUITE_P(EachScreen, RefusedAtTheTapJourney, testing::ValuesIn(refusedAtTheTap),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

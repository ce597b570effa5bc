#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "player/PlayerDataManager.h"
#include "tests/support/AppTest.h"
#include "tests/support/PilotProcess.h"
#include "tests/support/SandboxProcess.h"
#include "tools/pilot/BingoPlay.h"

#include <future>

using testing::HasSubstr;

namespace {

struct WithServer {
    SandboxProcess server;
};

/// This app and another, in a process of its own, in one round of one brivana-sandbox, in real time.
struct BingoTwoAppsJourney : WithServer, AppTest {
    BingoTwoAppsJourney() : AppTest({.width = 640, .height = 360, .configuration = server.Configuration()}) {}

    static const BingoProgressDataModel& Record() { return *BingoHUD::Exist()->controller->LatestRecord(); }
};

/// The other app joins through the lobby and card selection, daubs the B column, calls, and shows what it sees.
const std::string otherApp = std::string(BingoPlay::joinScript) + R"(until NEXT ROUND STARTS IN:
until Now!
wait 24
tap BingoCell[0]
tap BingoCell[1]
tap BingoCell[2]
tap BingoCell[3]
tap BingoCell[4]
tap BINGO!
until YOUR REWARDS
texts
)";

} // namespace

TEST_F(BingoTwoAppsJourney, SeeTheSameBallsAndEachOthersWins) {
    std::vector<int> firstBalls(15);
    std::iota(firstBalls.begin(), firstBalls.end(), 1);
    pilot.LaunchAndLoad();
    pilot.Stage(R"({"sandbox": {"player": {"name": "Ann"}}})");
    PlayerDataManager::Instance()->EnableAutoDaub(false);
    // Every card has its B column in the first 15 balls, and the other app has a minute to join.
    BingoPlay::Join(pilot, 1,
                    JsonText({{"balls", firstBalls},
                              {"ballSeconds", 1},
                              {"countdownSeconds", 60},
                              {"rivalCalls", Json::array()},
                              {"hotSquares", Json::array()}}));
    pilot.Until("NEXT ROUND STARTS IN:");
    const PilotProcess other("--config '" + server.Configuration().string() + "' --size 1280x720 --tutorials seen");
    auto seen = std::async(std::launch::async, [&] { return other.TryRun(otherApp); });

    BingoPlay::UntilBall(pilot, 15);
    BingoPlay::Daub(pilot, 0);
    pilot.Tap("BINGO!");
    pilot.Until("both wins", [] { return Record().winnersList.size() == 2; }, 120);
    const PilotProcess::Result result = seen.get();
    ASSERT_TRUE(result.succeeded) << result.output;

    // The other app's call was taken, so it daubed only balls that were drawn; this one saw the first 15 in order.
    const std::vector<int> balls = Record().Balls();
    EXPECT_EQ(std::vector(balls.begin(), balls.begin() + 15), firstBalls);
    const std::string own = PlayerDataManager::Instance()->PlayerId();
    ASSERT_EQ(Record().winnersList.size(), 2);
    EXPECT_EQ(Record().winnersList[0].playerId, own);
    EXPECT_NE(Record().winnersList[1].playerId, own);
    // The other app lists this one's first place, and was paid for the second, besides any hot square it daubed.
    const std::string& texts = result.output;
    EXPECT_THAT(texts, HasSubstr("WINNERS!\nAnn\n1M\n100\nGuest"));
    EXPECT_THAT(texts.substr(std::min(texts.find("YOUR REWARDS"), texts.size())), HasSubstr("\n10\n500K\n"));
}

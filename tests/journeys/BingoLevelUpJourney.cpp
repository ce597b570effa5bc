/*
 * Plays one bingo round whose two hot squares each give a full level, and checks that the level-up
 * popups then come one after the other. The levels are reached as the squares are daubed, but the
 * popups are collected only after the round is told to end, while the test clears its way to the
 * next round's menu.
 */
#include "player/levels/LevelUpOverlay.h"
#include "sandbox/players/Levels.h"
#include "tests/support/BingoRoundTest.h"

using testing::ElementsAre;

namespace {

class BingoLevelUpJourney : public BingoRoundTest {
protected:
    /// Level 11, with nothing earned towards 12.
    void SetUp() override {
        Stage(R"({"player": {"level": 11, "exp": 0, "coins": 5000000}})");
        pilot.Stage(R"({"marketing": {"settings": {"LevelUpDoublePromptEnable": "false"}}})");
        pilot.LaunchAndLoad();
        // With auto daub off, the experience arrives when the test daubs and not before.
        Player()->EnableAutoDaub(false);
    }

    /// What the level-up popup says.
    static std::string LevelShown() {
        const auto popup = LevelUpOverlay::Exist();
        if (!popup) return "";
        return Label(popup->GetNode().Get<Node>("m_levelText")).Text();
    }
};

TEST_F(BingoLevelUpJourney, TwoLevelsReachedOnHotSquaresShowTwoPopupsInOrder) {
    // Each square holds exactly what the level it is daubed at needs.
    const std::string squares = fmt::format(
        R"({{"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "hotSquares": [
            {{"type": "XP", "value": {}, "location": "B3"}}, {{"type": "XP", "value": {}, "location": "I3"}}]}})",
        sandbox::ExperienceToLeave(11), sandbox::ExperienceToLeave(12));
    BingoPlay::Join(pilot, 1, squares);
    BingoPlay::UntilBall(pilot, 4);
    BingoPlay::Daub(pilot, 0);
    pilot.Until("both levels", [] { return PlayerDataManager::Instance()->Level() == 13; });
    EXPECT_EQ(pilot.Backend().CurrentPlayer().level, 13);
    pilot.Tap("BINGO!");
    Stage(R"({"endBingo": true})");

    std::vector<std::string> shown;
    pilot.Until(
        "the next round's menu",
        [&] {
            // The condition runs many times while one popup is up, so a level is noted only when
            // it differs from the last one noted. The sequence 12, 12, 13 is kept as 12, 13.
            if (const std::string level = LevelShown(); !level.empty()) {
                if (shown.empty() || shown.back() != level) shown.push_back(level);
                pilot.TryTap("LevelUpOverlay.m_collectBtn");
            }
            // These may or may not be up on a given pass, so a failed tap is no error.
            for (const char* control : {"CLAIM", "AWESOME!"})
                pilot.TryTap(control);
            return pilot.Sees("BingoMenuOverlay");
        },
        90);
    EXPECT_THAT(shown, ElementsAre("12", "13"));
    ExpectWalletsAgree();
}

} // namespace

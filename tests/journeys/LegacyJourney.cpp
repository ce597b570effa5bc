/*
 * Covers older features that share little but the test base: ranking titles, achievement counts,
 * daily challenges, classic slot tables and the probability editing tool. Some tests go through
 * the screen, others call the managers directly or feed them replies. Much of the checking is
 * about what must not change: a table after a failed load, a challenge already claimed, a file
 * when the input is unusable.
 */
#include "core/Files.h"
#include "engine/world/Application.h"
#include "meta/legacy/DailyChallengesManager.h"
#include "meta/legacy/DailyChallengesOverlay.h"
#include "player/legacy/PlayerRankingManager.h"
#include "shell/startup/GameLoader.h"
#include "slots/view/legacy/ClassicSlotsManager.h"
#include "slots/view/legacy/TestValues.h"
#include "tests/support/AppTest.h"
#include "tools/gallery/Gallery.h"

namespace {

using LegacyJourney = AppTest;

TEST_F(LegacyJourney, RankingTitlesFollowTheLevelAndSurviveAFailedLoad) {
    const auto ranking = PlayerRankingManager::Instance();
    EXPECT_EQ(ranking->GetRankingTitle(5), "");
    ranking->LoadRankingTable();
    pilot.Until("the table", [&] { return ranking->DoneLoading; });
    // A timeout that arrives after a good load must leave the loaded table in place, which the
    // titles below rely on.
    ranking->LoadRankingTableCallback(TarvelClient::TarvelCallbackReturn::Timeout());
    // A level takes the title of the highest row it has reached, so 10 is still Newcomer and 11 is
    // the first Regular.
    for (const auto& [level, title] :
         {std::pair(0, "Newcomer"), {10, "Newcomer"}, {11, "Regular"}, {35, "High Roller"}})
        EXPECT_EQ(ranking->GetRankingTitle(level), title);
    EXPECT_TRUE(ranking->GetRankingSprite(35));

    // A good reply replaces the whole table. Its single row starts at level 9, so level 1, a
    // Newcomer before, now has no title, and a title written as a path yields no sprite.
    ranking->LoadRankingTableCallback(TarvelClient::TarvelCallbackReturn::FromBody(
        R"({"items": [{"rankingid": "3", "rankinglevel": 9, "rankingtitle": "../icons/coin"}]})"));
    EXPECT_FALSE(ranking->GetRankingSprite(9));
    EXPECT_EQ(ranking->GetRankingTitle(1), "");
}

TEST_F(LegacyJourney, AchievementsAreCountedAfreshOnEveryShowing) {
    Gallery::Show(pilot, Gallery::Find("AchievementsOverlay"));
    // Shows the overlay a second time before the counts are read; totals carried over from the
    // first showing would come out too high.
    GameLoader::Instance()->GetNode().Find("AchievementsOverlay").Reactivate();
    pilot.Frames(1);
    EXPECT_THAT(pilot.Texts(), testing::IsSupersetOf({"2/50", "5/10", "20/20"}));
}

TEST_F(LegacyJourney, AFinishedChallengeIsClaimedOnce) {
    Gallery::Show(pilot, Gallery::Find("DailyChallengesOverlay"));
    // Neither the challenge standing at 2 of 5 nor the claim button of the third row may react.
    EXPECT_FALSE(pilot.TryTap("2/5") || pilot.TryTap("DailyChallengesOverlay.m_claimButtons[2]"));
    pilot.Tap("DailyChallengesOverlay.m_claimButtons[0]");
    EXPECT_TRUE(pilot.Sees("CLAIMED") && !pilot.TryTap("CLAIMED"));
    const auto placeholders = [&] { return std::ranges::count(pilot.Texts(), "NEW CHALLENGE SOON"); };
    EXPECT_EQ(placeholders(), 1) << "Only the empty row says so.";
    // The manager hands out a reference, so this assignment fills the empty third slot in place.
    // The screen follows only after UpdateData, and then shows a goal of 3 with no progress.
    DailyChallengesManager::Instance()->GetChallengeData(2) = ChallengeData(2, ChallengeGameMode::Roulette, 1, 3);
    DailyChallengesOverlay::Exist()->UpdateData();
    pilot.Frames(2);
    EXPECT_EQ(placeholders(), 0);
    EXPECT_TRUE(pilot.Sees("ROULETTE") && pilot.Sees("0/3"));
    EXPECT_EQ((ChallengeData{2, ChallengeGameMode::Slots, 3}).ToJson(),
              R"({"position":"2","mode":"Slots","id":"3","goal":"0","value":"0","collected":"False"})");
    // Asking for None means that the mode is left to the draw, so None must not come back. Drawing
    // is random, hence the repeats.
    for (int draw = 0; draw < 40; ++draw) {
        const auto challenge = DailyChallengesManager::RandomChallenge(0, ChallengeGameMode::None);
        EXPECT_NE(challenge.Mode(), ChallengeGameMode::None);
        EXPECT_GE(challenge.ChallengeId(), 1);
        EXPECT_TRUE(challenge.IsDone()) << "Every goal is 0.";
    }
}

TEST_F(LegacyJourney, ClassicTablesPayTheBestMatchAndKeepTheirTextForm) {
    using enum ClassicSlotSymbol;
    const auto pays = ClassicSlotsManager::GetPayoutTable(1);
    // The first three lines show the payout rising from mixed high symbols (20) through a pair
    // completed by Wild1 (100) to wilds alone (1000). Wild3 does not complete the same pair, which
    // then pays 0.
    const std::pair<std::vector<ClassicSlotSymbol>, int> lines[] = {{{High0, Wild1, High0}, 100},
                                                                    {{High0, High1, High0}, 20},
                                                                    {{Wild1, Wild2, Wild1}, 1000},
                                                                    {{High0, Wild3, High0}, 0}};
    for (const auto& [line, payout] : lines)
        EXPECT_EQ(pays.GetPayout(line).Payout, payout);
    EXPECT_EQ(pays.JsonSerialize() + "\n", Files::Read(Application::AssetDirectory() / "Classic/ClassicPay1.json"));
    EXPECT_ANY_THROW(ClassicPayoutTable::JsonDeserialize(R"({"Table":"{}","wild1":1,"wild2":1,"wild3":1})"));

    // The reel goes through its text form before it is drawn from, so the draws also test that the
    // probabilities survive it.
    const auto reel =
        ClassicProbabilityTable::JsonDeserialize(ClassicSlotsManager::GetProbabilityTable(1).at(2).JsonSerialize());
    int drawn = 0;
    for (int draw = 0; draw < 2000; ++draw)
        drawn += reel.GetRandomSymbol() == Low1;
    // The spread of 2000 draws is at most about 22 (the root of 2000 × 0.5 × 0.5), so 80 leaves
    // more than three and a half times that before chance alone fails the test.
    EXPECT_NEAR(drawn, 2000 * reel.GetSymbolProbability(Low1), 80);
    EXPECT_EQ(ClassicProbabilityTable().GetRandomSymbol(), High0);
}

TEST_F(LegacyJourney, TheProbabilityToolLoadsEditsAndSavesOnlyWhatIsSound) {
    const auto folder = Application::DataDirectory() / "Assets/Resources";
    const Node tool = Instantiate<TestValues>({})->GetNode();
    // Tapped before the tool reports that it is ready: with nothing loaded, saving must not even
    // create the folder.
    pilot.Tap("SAVE");
    EXPECT_FALSE(std::filesystem::exists(folder));
    pilot.Until("Ready.");

    pilot.Tap("REEL 1");
    const InputField diamond(tool.Get<std::vector<Node>>("probabilityValuesTxt")[0]);
    EXPECT_EQ(diamond.Text(), "0.03");
    // The second entry is not a number, so applying it must keep the 0.5 of the first, which is
    // what the saved file is checked for.
    for (const char* typed : {"0.5", "half"}) {
        diamond.SetText(typed);
        pilot.Tap("APPLY");
    }
    pilot.Tap("SAVE");
    EXPECT_THAT(Files::Read(folder / "testdata 1.json").value_or(""), testing::StartsWith(R"({"probabilities":[0.5,)"));

    // A name that would lead out of the folder writes nothing, and the tool must still accept a
    // proper name afterwards. That text starts at reel 0, although reel 1 is the one being edited.
    for (const char* name : {"../escaped", "mine"}) {
        InputField(tool.Get<Node>("fileName")).SetText(name);
        pilot.Tap("SAVE AS");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "../escaped.txt"));
    EXPECT_THAT(Files::Read(folder / "mine.txt").value_or(""), testing::StartsWith("reel 0\n{\nDiamond:0.02\n"));
}

} // namespace

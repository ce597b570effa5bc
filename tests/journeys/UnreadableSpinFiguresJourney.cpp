#include "core/Text.h"
#include "player/PlayerDataManager.h"
#include "player/levels/LevelUpOverlay.h"
#include "sandbox/players/Levels.h"
#include "slots/engine/SlotsConstants.h"
#include "tests/support/SlotMachineTest.h"

#include <functional>
#include <limits>
#include <set>

namespace {

using testing::IsEmpty;

/// What the player had before a spin, which a reply's figure that cannot be read must leave as it was.
struct Held {
    int level = 0;
    /// Only where the row is about it, as every spin earns some.
    std::optional<int64_t> experience;
    /// The bar's share.
    std::optional<float> share;
    std::vector<std::optional<int>> entries;
    SlotsConstants::BetLadder ladder;
    uint64_t bet = 0;
    /// Only where the row is about it: every paid spin fills it.
    std::optional<float> piggyBankFill;

    bool operator==(const Held&) const = default;
};

void PrintTo(const Held& held, std::ostream* out) {
    *out << "level " << held.level << ", experience " << held.experience.value_or(-1) << " (" << held.share.value_or(-1)
         << "), " << held.entries.size() << " entries, bet " << held.bet << " of " << held.ladder.size()
         << ", piggy bank " << held.piggyBankFill.value_or(-1);
}

/// A spin's reply with a figure of the player's that cannot be read.
struct Row {
    const char* name;
    /// The members that the reply carries, given what the player holds.
    std::function<Json(const Held&)> set;
    /// The player is one spin short of the next level.
    bool levelsUp = false;
    bool experience = false;
    bool piggyBank = false;
    /// Texts that must never show from the tap until the spin has ended.
    std::vector<std::string> unseen = {};
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const Row rows[] = {
    {.name = "EntriesOfAnotherType",
     .set =
         [](const Held&) {
             const auto& held = PlayerDataManager::Instance()->DisplayEntries();
             return Json{{"/data/submittedEntriesList",
                          {{{"gameId", held.at(0).gameId},
                            {"shortCode", held.at(0).shortCode},
                            {"submittedCount", "lots"},
                            {"totalEntries", "lots"},
                            {"baseEntries", "lots"},
                            {"entriesMultiplier", 1}}}}};
         },
     .unseen = {"ENTRIES EARNED", "lots"}},
    {.name = "LadderWithANull",
     .set =
         [](const Held&) {
             return Json{{"/data/overrideBetAmount", true},
                         {"/data/slotCategoryIndex", 0},
                         {"/data/validBetValues", Json::parse("[null, 1000, 5000]")}};
         }},
    {.name = "LadderOfAnotherCategory",
     .set =
         [](const Held&) {
             return Json{{"/data/overrideBetAmount", true},
                         {"/data/slotCategoryIndex", "lots"},
                         {"/data/validBetValues", Json::parse("[1000, 5000]")}};
         }},
    {.name = "ExperienceToLevelOfAnotherType",
     .set = [](const Held&) { return Json{{"/data/playerExpNextLevel", "lots"}}; },
     .experience = true},
    {.name = "PiggyBankPastAnyFill",
     .set = [](const Held&) { return Json{{"/data/piggyBankData/piggyBankFillPercentage", 1e39}}; },
     .piggyBank = true},
    {.name = "LevelOfAnotherTypeOnALevelUp",
     .set = [](const Held&) { return Json{{"/data/playerLevel", "lots"}}; },
     .levelsUp = true,
     .experience = true,
     .unseen = {"lots"}},
    // There is no level 0, and an experience target of 0 would fill the bar.
    {.name = "LevelZeroOnALevelUp",
     .set = [](const Held&) { return Json{{"/data/playerLevel", 0}}; },
     .levelsUp = true,
     .experience = true},
    {.name = "NullLevelOnALevelUp",
     .set = [](const Held&) { return Json{{"/data/playerLevel", nullptr}}; },
     .levelsUp = true,
     .experience = true},
    {.name = "ExperienceToLevelZero",
     .set = [](const Held&) { return Json{{"/data/playerExpNextLevel", 0}}; },
     .experience = true},
    {.name = "NullExperienceToLevel",
     .set = [](const Held&) { return Json{{"/data/playerExpNextLevel", nullptr}}; },
     .experience = true},
};

class UnreadableSpinFiguresJourney : public SlotMachineTest, public testing::WithParamInterface<Row> {
protected:
    UnreadableSpinFiguresJourney() : SlotMachineTest({.player = "veteran"}) {}

    void SetUp() override {
        constexpr int level = 22;
        if (GetParam().levelsUp)
            Stage(fmt::format(R"({{"player": {{"level": {}, "exp": {}}}}})", level,
                              sandbox::ExperienceToLeave(level) - 1));
        Stage(R"({"grant": {"cur2": 40}})");
        pilot.LaunchAndLoad();
    }

    static Held Now() {
        const auto player = PlayerDataManager::Instance();
        Held held{.level = player->Level(),
                  .ladder = SlotsConstants::BetLadderOf(0),
                  .bet = SlotsHUD::Instance()->TotalBet()};
        if (GetParam().experience) {
            held.experience = player->Experience();
            held.share = player->Percentage();
        }
        if (GetParam().piggyBank)
            held.piggyBankFill = Image(SlotsHUD::Instance()->GetNode().Get<Node>("piggyBankBody")).Fill();
        for (const auto& game : player->DisplayEntries())
            held.entries.push_back(game.totalEntries.Number());
        return held;
    }
};

// Of a figure that the spin's reply spoils nothing shows, and what the player had stays as it was: level, experience,
// entries, the piggy bank's fill and the machine's ladder. A level-up still shows what it pays, and the next spin
// plays at a bet that was offered.
TEST_P(UnreadableSpinFiguresJourney, KeepsWhatThePlayerHadAndPlaysOn) {
    Enter(Theme::SushiRoll);
    // One spin first, so that the piggy bank has a fill to keep; a player one spin short of a level takes none.
    if (!GetParam().levelsUp) Play("lose");
    const Held before = Now();
    ASSERT_FALSE(before.entries.empty()) << "the player has entries to keep";
    pilot.Stage(
        {{"sandbox", {{"fault", {{"route", "POST slots/"}, {"set", GetParam().set(before)}, {"applied", true}}}}}});

    std::set<std::string> seen;
    bool levelUpShown = false;
    SlotsPlay::TapSpin(pilot, "lose");
    pilot.Until("the spin has ended", [&] {
        for (const std::string& unseen : GetParam().unseen)
            if (pilot.Sees(unseen)) seen.insert(unseen);
        if (const auto popup = LevelUpOverlay::Exist(); popup && LevelUpOverlay::IsShown() && !levelUpShown) {
            levelUpShown = true;
            const Node root = popup->GetNode();
            EXPECT_EQ(Label(root.Get<Node>("m_levelText")).Text(), "") << "a level that cannot be read shows";
            EXPECT_NE(Label(root.Get<Node>("m_prizeText")).Text(), "") << "the level's reward is paid unseen";
        }
        for (const char* control : {"No Thanks", "COLLECT", "CLAIM", "AWESOME!", "TAP TO CLAIM", "SKIP"})
            pilot.TryTap(control);
        return !Machine()->IsSpinning() && !Machine()->IsInBonusOverlay();
    });
    pilot.Wait(2);

    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(levelUpShown, GetParam().levelsUp);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Coins(), BackendCoins());

    const size_t spins = Spins().size();
    Play("lose");
    ASSERT_EQ(Spins().size(), spins + 1);
    EXPECT_EQ(Spins().back().reply["status"], true) << "the next spin was refused";
    // slots/{player}/{bet}/{machine}/{table}
    const std::vector<std::string> path = Text::Split(Spins().back().call, "/");
    ASSERT_GT(path.size(), 2u);
    EXPECT_THAT(before.ladder, testing::Contains(Text::Parse<uint64_t>(path[2]).value_or(0)))
        << "the next spin was sent at a bet that was never offered";
    EXPECT_FALSE(pilot.Sees("SPIN FAILED"));
}

INSTANTIATE_TEST_SUITE_P(EachSpoiltFigure, UnreadableSpinFiguresJourney, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace

namespace {

class LevelUpDoubleJourney : public SlotMachineTest {
protected:
    LevelUpDoubleJourney() : SlotMachineTest({.player = "veteran"}) {}

    void SetUp() override {
        constexpr int level = 22;
        Stage(fmt::format(R"({{"player": {{"level": {}, "exp": {}}}}})", level, sandbox::ExperienceToLeave(level) - 1));
        pilot.Stage(R"({"marketing": {"settings": {"LevelUpDoublePromptEnable": "false"}}})");
        pilot.LaunchAndLoad();
    }
};

// The level's reward and what the video adds to it are shown as one sum, which shows nothing where it passes its
// width, where it wrapped to a figure below zero.
TEST_F(LevelUpDoubleJourney, ARewardAndItsDoublePastTheirWidthShowNothing) {
    constexpr int64_t reward = 2'000'000'000;
    constexpr int64_t doubled = std::numeric_limits<int64_t>::max() - reward / 2;
    Enter(Theme::SushiRoll);
    pilot.Stage(
        {{"sandbox",
          {{"fault",
            {{"route", "POST slots/"}, {"set", {{"/data/levelUpRewards/cur3", reward}}}, {"applied", true}}}}}});
    SlotsPlay::TapSpin(pilot, "lose");
    pilot.Until("LevelUpOverlay");
    const Label prize(LevelUpOverlay::Instance()->GetNode().Get<Node>("m_prizeText"));
    EXPECT_NE(prize.Text(), "");

    pilot.Stage(
        {{"sandbox",
          {{"fault", {{"route", "LEVEL_UP_DOUBLE"}, {"set", {{"/data/totalPrize", doubled}}}, {"applied", true}}}}}});
    const uint64_t before = Coins();
    pilot.Tap("LevelUpOverlay.m_adBtn");
    WatchVideo();
    pilot.Until("the double is paid", [&] { return Coins() == before + static_cast<uint64_t>(doubled); });
    pilot.Wait(1);
    EXPECT_EQ(prize.Text(), "") << "a sum past its width shows";
}

} // namespace

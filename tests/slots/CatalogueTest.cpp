/*
 * Feeds the slot catalogue with server records, good and bad, and checks which machines, prizes
 * and unlocks result. Some tests create the catalogue alone and hand it parsed JSON directly;
 * others launch the app and stage replies from the sandbox, so that the data comes in by request.
 * The common rule is that an unreadable value opens nothing and does not displace what was known.
 * The catalogue keeps its state between calls, so the order of the replies within a test matters.
 */
#include "core/Format.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "tests/support/AppTest.h"

namespace {

class SlotCatalogue : public AppTest {
protected:
    // Looked up on each call, because the tests create the catalogue themselves or leave that to
    // the launch.
    Weak<SlotsDataManager> Catalogue() { return SlotsDataManager::Instance(); }

    bool Refresh() {
        std::optional<bool> succeeded;
        Catalogue()->StartRoutine(Catalogue()->UpdateSlotSettingsAsync([&](bool status) { succeeded = status; }));
        pilot.Until("the settings have come", [&] { return succeeded.has_value(); });
        // A callback that never ran is a broken test and must not pass for a refresh that reported
        // failure.
        if (!succeeded) throw std::runtime_error("The settings never came.");
        return *succeeded;
    }
};

} // namespace

TEST_F(SlotCatalogue, LaysTheServersRecordsOverTheBuiltInOnes) {
    SlotsDataManager::Create();
    // The type may come as a number or a name, and the themes under bets and featured carry a type
    // in front, in any case: "normal-zeus" finds Zeus. "normal-nobody" finds no machine and must
    // add none.
    Catalogue()->InitSlots(FromJsonText<SlotsDataManager::SlotsResponseDataModel>(R"({
        "unlockConfig": [{"theme": "Zeus", "type": 6, "index": -1}, {"theme": "WildWest", "type": "StickyWild", "index": 8}],
        "minMaxBetValues": [{"theme": "normal-zeus", "betValues": [{"max": 7}]}, {"theme": "normal-nobody"}],
        "featuredSlotMachines": [{"theme": "cumulative-wildwest"}, {"theme": "Fairy"}]})"));

    ASSERT_EQ(Catalogue()->Slots().size(), 31);
    // An icon index below zero is none, and goes last.
    EXPECT_EQ(Catalogue()->Slots().back().theme, "Zeus");
    EXPECT_EQ(Catalogue()->Slots().back().betValues.at(0).max.Number(), 7u);
    EXPECT_EQ(Catalogue()->GetSlotFromIndex(8)->type, ThemeType::StickyWild);
    // WildWest has a record but was sent no bets, so it has none; Viking, which no record names,
    // still has bets.
    EXPECT_TRUE(Catalogue()->GetSlotFromTheme(Theme::WildWest)->betValues.empty());
    EXPECT_EQ(Catalogue()->GetSlotFromTheme(Theme::Viking.Value())->betValues.at(1).min.Number(), 250'000u);
    EXPECT_EQ(Catalogue()->GetSlotFromUnlockLevel(1, 0)->theme, "SushiRoll");
    // There are 31 machines, so the number 31 lies past the last.
    EXPECT_EQ(Catalogue()->GetSlotFromTheme(31), nullptr);
    EXPECT_EQ(Catalogue()->FeaturedSlots()[0].theme, "wildwest");
    EXPECT_EQ(Catalogue()->FeaturedSlots()[1].theme, "Fairy");

    std::string prompts;
    // Asking counts as a turn: the first call says yes and then every fifth after it, here calls 0
    // and 5.
    for (int award = 0; award < 7; ++award)
        prompts += Catalogue()->ShouldPiggyBankDoublePrompt() ? 'y' : '-';
    EXPECT_EQ(prompts, "y----y-");
}

// A featured entry whose prize cannot be read gets no card, and a list of prizes with one such keeps the last list.
TEST_F(SlotCatalogue, TakesNoCashPrizeThatCannotBeRead) {
    SlotsDataManager::Create();
    // A good list first, so there is something for the bad ones to leave in place.
    Catalogue()->InitSlots(
        FromJsonText<SlotsDataManager::SlotsResponseDataModel>(R"({"maxCashAmounts": [25, 100, 500]})"));
    // A word, a number that would wrap to 1 in 32 bits (2^32 + 1), and a negative amount.
    for (const char* prize : {R"("lots")", "4294967297", "-4321"}) {
        Catalogue()->InitSlots(FromJsonText<SlotsDataManager::SlotsResponseDataModel>(
            Format(R"({{"featuredSlotMachines": [{{"theme": "normal-Fairy", "maxCashAmount": {0}}},
                {{"theme": "normal-Zeus", "maxCashAmount": 250}}], "maxCashAmounts": [25, {0}, 500]}})",
                   prize)));
        ASSERT_EQ(Catalogue()->FeaturedSlots().size(), 2);
        // The entry keeps its place with an empty theme, so the one after it stays second.
        EXPECT_EQ(Catalogue()->FeaturedSlots()[0].theme, "") << prize;
        EXPECT_EQ(Catalogue()->FeaturedSlots()[1].theme, "Zeus") << prize;
        EXPECT_EQ(Catalogue()->InstantWinAmounts(), (std::vector<int>{25, 100, 500})) << prize;
    }
}

TEST_F(SlotCatalogue, ALevelUnlocksItsOwnMachineWhateverTheOrderOfTheList) {
    // Level 3 is just below the level 4 whose machine is unlocked by hand below.
    pilot.Stage(R"({"sandbox": {"player": {"level": 3}}})");
    pilot.LaunchAndLoad();
    // Finding a machine by its position in the list would now hit the wrong one.
    std::ranges::reverse(PlayerDataManager::Instance()->UnlockedMachines());
    EXPECT_TRUE(Catalogue()->IsNewSlotUnlocked(4));

    Catalogue()->UnlockMachineForLevel(4);
    EXPECT_FALSE(Catalogue()->IsNewSlotUnlocked(4));
    EXPECT_TRUE(Catalogue()->IsMachineCategoryUnlocked(Theme::TreasuresEgypt.Value(), 0));
    // The level opens the machine's first category only, not all of them.
    EXPECT_FALSE(Catalogue()->IsMachineCategoryUnlocked(Theme::TreasuresEgypt.Value(), 3));

    pilot.Stage(R"({"sandbox": {"fault": {"route": "player-unlocked-machines", "body": {"status": true}}}})");
    // The first update meets the staged reply, which has no list, and must keep the unlock made
    // here. The second gets the sandbox's own list, which does not have it.
    for (const bool stillUnlocked : {true, false}) {
        Catalogue()->UpdateUnlockedMachines();
        pilot.Wait(1);
        EXPECT_EQ(Catalogue()->IsMachineUnlocked(Theme::TreasuresEgypt.Value()), stillUnlocked);
    }
}

TEST_F(SlotCatalogue, StaysStaleAndWholeUntilAUsableReplyComes) {
    pilot.LaunchAndLoad();
    EXPECT_FALSE(Catalogue()->SlotsNeedsRefresh());
    // Long enough for the settings loaded at launch to count as old.
    pilot.Stage(R"({"clock": {"skipMinutes": 15}})");

    pilot.Stage(R"({"sandbox": {"fault": {"route": "settings?category=slots", "body": {"status": true}}}})");
    // The reply reports success but brings no data, which still counts as a failure.
    EXPECT_FALSE(Refresh());
    EXPECT_EQ(Catalogue()->FeaturedSlots().size(), 3);
    // Staying stale is what makes the catalogue ask again, and the second request, past the fault,
    // succeeds.
    EXPECT_TRUE(Catalogue()->SlotsNeedsRefresh());
    EXPECT_TRUE(Refresh());
    EXPECT_FALSE(Catalogue()->SlotsNeedsRefresh());
}

TEST_F(SlotCatalogue, AFeaturedEntryWithoutAMachineIsTakenWithTheRestAndKeepsTheListFresh) {
    pilot.LaunchAndLoad();
    pilot.Stage(R"({"clock": {"skipMinutes": 15}})");
    pilot.Stage(R"({"sandbox": {"fault": {"route": "settings?category=slots", "body": {"status": true, "data":
        {"featuredSlotMachines": [{"tier": 0, "theme": "stickywild-SushiRoll"}, {"tier": 1}]}}}}})");
    // Unlike a reply without data, one with an incomplete entry is a success.
    EXPECT_TRUE(Refresh());
    ASSERT_EQ(Catalogue()->FeaturedSlots().size(), 2);
    EXPECT_EQ(Catalogue()->FeaturedSlots()[0].theme, "SushiRoll");
    EXPECT_EQ(Catalogue()->FeaturedSlots()[1].tier.Number(), 1);
    EXPECT_EQ(Catalogue()->FeaturedSlots()[1].theme, "");
    EXPECT_FALSE(Catalogue()->SlotsNeedsRefresh());

    // The nameless one gets no card, which could open nothing.
    pilot.Tap("MainLobbyOverlay.slotsButton");
    pilot.Wait(1);
    std::vector<bool> shown;
    for (const Node& card : MainLobbyOverlay::Exist()->GetNode().Get<std::vector<Node>>("instantWinItems"))
        shown.push_back(card.ActiveSelf());
    // The second card belongs to the nameless entry, and the third has no entry at all.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
}

TEST_F(SlotCatalogue, ALoginWithAFeaturedEntryWithoutAMachineLeavesNothingStale) {
    SlotsDataManager::Create();
    Catalogue()->InitSlots(FromJsonText<SlotsDataManager::SlotsResponseDataModel>(
        R"({"featuredSlotMachines": [{"tier": 0}, {"tier": 2, "theme": "normal-Fairy"}]})"));
    ASSERT_EQ(Catalogue()->FeaturedSlots().size(), 2);
    EXPECT_EQ(Catalogue()->FeaturedSlots()[1].theme, "Fairy");
    // Records handed over directly, as here, make the catalogue fresh without any request.
    EXPECT_FALSE(Catalogue()->SlotsNeedsRefresh());
}

// A list of unlock levels with one that cannot be read is spoilt whole: no category of the machine opens at a level,
// and none is named; the player's own list alike, where a machine that cannot be named is none.
TEST_F(SlotCatalogue, UnlockLevelsThatCannotBeReadOpenNothing) {
    SlotsDataManager::Create();
    // In turn: negative, a word, a null between good levels, beyond the range of a float, a
    // fraction, and one more than the largest 32-bit int.
    for (const char* levels : {"[-4321]", R"(["lots"])", "[4, null, 20]", "[1e39]", "[1.5]", "[4, 2147483648]"}) {
        Catalogue()->InitSlots(FromJsonText<SlotsDataManager::SlotsResponseDataModel>(Format(
            R"({{"unlockConfig": [{{"theme": "Zeus", "type": 6, "index": 3, "unlockLevels": {0}}}]}})", levels)));
        const auto* zeus = Catalogue()->GetSlotFromTheme(Theme::Zeus);
        ASSERT_NE(zeus, nullptr);
        EXPECT_EQ(zeus->UnlockLevel(0), std::nullopt) << levels;
        // Tries the unreadable figure itself, the 0 that a failed reading might leave, and the 4
        // that stands readable beside a bad value.
        for (const int level : {-4321, 0, 4})
            EXPECT_NE(Catalogue()->GetSlotFromUnlockLevel(level, 0), zeus) << levels << " at " << level;
    }

    const auto own = FromJsonText<std::vector<SlotsUnlockedDataModel>>(
        R"([{"chapter": "lots", "category": [1, 1, 1]}, {"chapter": 4, "category": [1, "lots", 0]},
            {"chapter": 5, "category": [1, 0, 0]}])");
    // An unreadable chapter must not turn into machine 0.
    EXPECT_FALSE(own[0].IsMachine(0));
    // Its first category reads as open, but one bad value spoils the whole list.
    EXPECT_FALSE(own[1].OpensAny());
    EXPECT_FALSE(own[1].Opens(0));
    EXPECT_TRUE(own[2].Opens(0));
    EXPECT_FALSE(own[2].Opens(1));
}

// A featured machine whose tier cannot be read gets no card, and a home level that cannot be read keeps the one known,
// or before any, keeps the home's game switched off. One left out is 0, as it always was.
TEST_F(SlotCatalogue, AFeaturedTierOrAHomeLevelThatCannotBeReadOpensNothing) {
    SlotsDataManager::Create();
    // An explicit null counts as unreadable here, unlike a value that is left out.
    for (const char* figure : {R"("lots")", "-4321", "1e39", "null"}) {
        Catalogue()->InitSlots(FromJsonText<SlotsDataManager::SlotsResponseDataModel>(
            Format(R"({{"designHomeUnlock": {0}, "featuredSlotMachines": [{{"tier": {0}, "theme": "normal-Fairy"}}]}})",
                   figure)));
        EXPECT_EQ(Catalogue()->FeaturedSlots().at(0).theme, "") << figure;
        // No level has been read yet, so it is still -1, which means off.
        EXPECT_EQ(Catalogue()->DesignHomeUnlock(), -1) << figure;
    }
    // The order matters: 12 is read first, and each figure after it must leave that 12 standing.
    for (const char* figure : {"12", R"("lots")", "-4321", "-2"}) {
        Catalogue()->InitSlots(
            FromJsonText<SlotsDataManager::SlotsResponseDataModel>(Format(R"({{"designHomeUnlock": {0}}})", figure)));
        EXPECT_EQ(Catalogue()->DesignHomeUnlock(), 12) << figure;
    }
}

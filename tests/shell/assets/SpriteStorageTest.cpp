/*
 * Loads the art of slot machines into the app's one sprite storage and checks what each load
 * leaves there. Every load writes into the same fields, so the first test empties them before each
 * machine, while the second leaves them filled to see what a bundle without art clears. The app
 * has to be launched first, as the loads run as routines on the storage.
 */
#include "shell/assets/SpriteStorage.h"

#include "core/Encoding.h"
#include "platform/Zip.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "tests/support/AppTest.h"

namespace {

class SpriteStorageTest : public AppTest {
protected:
    void SetUp() override {
        pilot.LaunchAndLoad();
        storage = SpriteStorage::Instance();
    }

    void Load(Theme theme) {
        const RoutineHandle load = storage->StartRoutine(storage->CoroutineDownloadLevel(theme.Chapter()));
        pilot.Until("the art", [load] { return !load; });
    }

    Weak<SpriteStorage> storage;
};

TEST_F(SpriteStorageTest, EveryMachineHasItsOwnArtAndWhatItsMechanicNeeds) {
    // A set, so two machines with the same sky colour count once and leave it shorter than the
    // list of themes.
    std::set<std::string> skies;
    for (const Theme theme : Theme::List()) {
        SCOPED_TRACE(theme.Name());
        // Without this, art left by the previous machine could satisfy the checks below.
        storage->ResetSlotStorage();
        Load(theme);
        ASSERT_TRUE(storage->slotsAtlas);
        // Asserted and not just expected, because the wild is read from this list by index further
        // down.
        ASSERT_EQ(std::ssize(storage->m_themeCell), slotSymbolCount);
        EXPECT_THAT(storage->m_themeCell, testing::Each(testing::IsTrue()));
        EXPECT_TRUE(storage->m_slotsfullBG && storage->m_slotsbBG && storage->m_slotsfBG && storage->m_freeAnimSprite);
        EXPECT_TRUE(storage->minigameTitle && storage->minigameExtraSymbol && theme.ToThemeSpriteSmall());
        EXPECT_GT(theme.ToBGM().Length(), theme.ToBGMAuto().Length());
        EXPECT_GT(theme.ToBGMAuto().Length(), theme.ToWelcomeIntro().Length());
        // The comparison above does not prove that the intro exists, only that it is shorter.
        EXPECT_TRUE(theme.ToWelcomeIntro());
        skies.insert(storage->m_palette.sky.ToHex());

        const ThemeType type = SlotsDataManager::Instance()->GetSlotFromTheme(theme)->type;
        const Vector2 wild = storage->m_themeCell[static_cast<int>(SlotSymbol::Wild)].Size();
        // An expanded wild is three times as tall as it is wide; the others are square.
        EXPECT_EQ(wild.y / wild.x, type == ThemeType::ExpandedWild ? 3 : 1);
        // Each extra must be there for its own type and missing for all others, hence the
        // equality.
        EXPECT_EQ(bool(storage->m_stickyWild), type == ThemeType::StickyWild);
        EXPECT_EQ(bool(storage->m_wildConverterEffects), type == ThemeType::WildConverter);
        EXPECT_EQ(bool(storage->m_cumulativeSymbolAnimation), type == ThemeType::Cumulative);
        EXPECT_EQ(bool(storage->m_progressiveMega), type == ThemeType::ProgressiveJackpot);
    }
    EXPECT_EQ(std::ssize(skies), Theme::Count());
    EXPECT_FALSE(Theme::None.ToThemeSprite());
}

TEST_F(SpriteStorageTest, ABundleWithoutAnAtlasClearsTheLastMachineAndSaysSo) {
    Load(Theme::SushiRoll);
    // A readable archive with no atlas in it, so the load fails on the contents and not on the
    // download.
    const std::string bare = Encoding::ToBase64(Zip::Write({{"note.json", "{}"}}));
    pilot.Stage({{"sandbox", {{"fault", {{"route", "android/level1"}, {"bodyBase64", bare}}}}}});
    Load(Theme::WitchForest);
    EXPECT_FALSE(storage->slotsAtlas || storage->bgm || storage->m_stickyWild);
    // The coin icon does not go with the machine's art and must survive the clearing.
    EXPECT_TRUE(storage->coinIcon);
    pilot.Until("There was an issue downloading or opening this slot machine.");
}

} // namespace

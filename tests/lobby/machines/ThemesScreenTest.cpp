/*
 * Tests the grid of slot machines and the favourites screen beside it, from a grid opened in
 * SetUp(). Whether a machine's art is cached decides what its button offers and whether it can be
 * entered, so tests prepare the cache before they touch a button. The two screens share the
 * favourites through FavoriteMachines, and the grid's scroll position outlives the screen through
 * Preferences. Profile holds the game mode and the chosen theme, which tell an entered machine
 * from one that was merely selected.
 */
#include "core/Encoding.h"
#include "core/Text.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/machines/ThemeButton.h"
#include "lobby/machines/ThemesOverlay.h"
#include "lobby/machines/legacy/FavoriteButton.h"
#include "lobby/machines/legacy/FavoriteMachines.h"
#include "lobby/machines/legacy/FavoriteOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "platform/Preferences.h"
#include "platform/Zip.h"
#include "player/PlayerDataManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Profile.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/support/AppTest.h"

namespace {

using testing::HasSubstr;

class ThemesScreen : public AppTest {
protected:
    void SetUp() override {
        pilot.LaunchAndLoad();
        // As the older home screen leaves it.
        MainLobbyOverlay::Exist()->Close();
        Profile::SetGameMode(GameMode::SlotsMenu);
        ThemesOverlay::Instance()->Open();
        pilot.Wait(0.6);
    }

    // Needs the themes screen to exist and its buttons to stand in the order of the theme values,
    // because the value is used as the index.
    static ThemeButton& ButtonOf(Theme theme) { return *ThemesOverlay::Exist()->ThemeButtons()[theme.Value()]; }
    static Node Part(const Weak<FavoriteOverlay>& overlay, const char* field) {
        return overlay->GetNode().Get<Node>(field);
    }

    // DownloadLevel() starts the work and the wait sees it through. The cache is kept by chapter,
    // so the theme is translated before both calls.
    void Cache(Theme theme) {
        SpriteStorage::Instance()->DownloadLevel(theme.Chapter());
        pilot.Until("the download", [theme] { return SpriteStorage::IsCached(theme.Chapter()); });
    }

    /// Cached, but with nothing in it to draw the machine with.
    void CacheWithoutArt(Theme theme) {
        // A well-formed archive with one unrelated entry, so the download itself succeeds and the
        // failure comes later, when the art is loaded.
        const std::string bare = Encoding::ToBase64(Zip::Write({{"note.json", "{}"}}));
        // The replacement has to be staged before the download starts, or the usual archive would
        // be fetched.
        pilot.Stage(
            {{"sandbox",
              {{"fault", {{"route", "android/level" + std::to_string(theme.Chapter())}, {"bodyBase64", bare}}}}}});
        SpriteStorage::Instance()->DownloadLevel(theme.Chapter());
        pilot.Until("the download", [theme] { return SpriteStorage::IsCached(theme.Chapter()); });
    }
};

TEST_F(ThemesScreen, AMachineWhoseArtFailsToLoadIsNotEntered) {
    const Theme theme = Theme::WitchForest;
    CacheWithoutArt(theme);
    Profile::SetGameMode(GameMode::SlotsMenu);
    ThemesOverlay::Exist()->OnClickSlotsTheme(ButtonOf(theme));
    pilot.Until("There was an issue downloading or opening this slot machine.");
    // Goes on waiting after the message, so that an entry which happens late in spite of the
    // failure is still caught.
    pilot.Wait(2);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu);
    EXPECT_FALSE(pilot.Sees("SlotsHUD"));
    EXPECT_TRUE(pilot.Sees("ThemesOverlay"));
}

TEST_F(ThemesScreen, AButtonShowsWhatItsMachineOffers) {
    // A machine whose unlock levels the catalogue lacks, and the last button, stand for machines to come.
    const Theme dropped = Theme::PirateQuest;
    // A copy, so clearing the levels touches the catalogue only when InitSlots() is given the
    // changed record.
    auto record = *SlotsDataManager::Instance()->GetSlotFromTheme(dropped);
    record.unlockLevels.clear();
    SlotsDataManager::Instance()->InitSlots({.unlockConfig = {record}});
    const Theme cached = Theme::BeachParty;
    // The first category is 1 for the cached machine and 0 for the others, which leaves that one
    // unlocked while Knight Saga's button shows its lock.
    for (SlotsUnlockedDataModel& machine : PlayerDataManager::Instance()->UnlockedMachines())
        machine.category = {machine.IsMachine(cached.Value()) ? 1 : 0, 0, 0};
    Cache(cached);
    // The buttons were set up when the screen opened, before the catalogue, the categories and the
    // cache changed, so they need this to show the new state.
    ThemesOverlay::Exist()->UpdateInfo();

    const auto shows = [](Theme theme, const char* part) {
        return ButtonOf(theme).GetNode().Get<Node>(part).ActiveSelf();
    };
    const Theme last = Theme::FromValue(Theme::Count() - 1);
    EXPECT_TRUE(shows(dropped, "comingSoonTag"));
    EXPECT_TRUE(shows(last, "comingSoonTag"));
    EXPECT_FALSE(ButtonOf(last).GetNode().Interactable());
    EXPECT_TRUE(ButtonOf(Theme::KnightSaga).Lock());
    EXPECT_THAT(pilot.Texts(), testing::Contains(HasSubstr("LEVEL ")));
    EXPECT_FALSE(ButtonOf(cached).Lock());
    EXPECT_FALSE(shows(cached, "m_dlImage"));
    // A name that matches no theme gives the fixed index 8 and not an error, so a caller cannot
    // tell an unknown name from the theme at 8.
    EXPECT_EQ(ThemesOverlay::Exist()->GetThemeIndex("NoSuchMachine"), 8);
    EXPECT_EQ(ThemesOverlay::Exist()->GetThemeIndex(Theme::JewelRush.Name()), Theme::JewelRush.Value());
}

TEST_F(ThemesScreen, AFavouriteIsAddedByHoldingAndOutlivesBothScreens) {
    const Theme theme = Theme::BeachParty;
    Cache(theme);
    // The length of the hold decides: 1 second still counts as a tap and opens the machine
    // selection, while 2.2 seconds opens the panel for adding a favourite.
    pilot.Hold(theme.DisplayName(), 1);
    EXPECT_FALSE(ThemesOverlay::Exist()->AddPanel().ActiveSelf());
    pilot.Until("MachineSelectionOverlay");
    MachineSelectionOverlay::Exist()->Close();

    pilot.Hold(theme.DisplayName(), 2.2);
    EXPECT_TRUE(ThemesOverlay::Exist()->AddPanel().ActiveSelf());
    EXPECT_TRUE(pilot.Sees(Text::ToUpper(theme.DisplayName())));
    // Letting go after the long hold must not also count as a tap. The pause gives a wrongly
    // opened selection time to appear.
    pilot.Wait(0.5);
    EXPECT_FALSE(MachineSelectionOverlay::IsShown());
    pilot.Tap("ADD");
    EXPECT_FALSE(ThemesOverlay::Exist()->AddPanel().ActiveSelf());
    EXPECT_THAT(pilot.Events(), testing::Contains(HasSubstr(R"("machineType":")" + theme.Name())));

    FavoriteOverlay::Instance()->Open();
    pilot.UntilGone("ThemesOverlay");
    // Read from the second screen after the first has gone, which shows that the favourite was
    // stored and not just held by the grid.
    EXPECT_EQ(FavoriteOverlay::Exist()->Favorites(), std::vector<int>{theme.Value()});
    FavoriteOverlay::Exist()->Close();
    pilot.UntilGone("FavoriteOverlay");

    // Added while the favourites screen is closed, so the screen has to read the list again when
    // it opens.
    FavoriteMachines::Add(Theme::WildWest.Value());
    const auto favorites = FavoriteOverlay::Instance();
    favorites->Open();
    pilot.Wait(1);
    // Two favourites take 650 each, which makes 1300. Removing one brings the width back to 650.
    EXPECT_EQ(Part(favorites, "m_contentHolder").Size().x, 1300);
    pilot.Hold(theme.DisplayName(), 2.2);
    EXPECT_TRUE(Part(favorites, "m_removePanel").ActiveSelf());
    // The themes screen no longer exists at this point, so the removal has to work without it.
    EXPECT_FALSE(ThemesOverlay::Exist());
    pilot.Tap("REMOVE");
    EXPECT_EQ(FavoriteMachines::List(), std::vector<int>{Theme::WildWest.Value()});
    EXPECT_EQ(Part(favorites, "m_contentHolder").Size().x, 650);
    EXPECT_FALSE(pilot.Sees(theme.DisplayName()));
}

TEST_F(ThemesScreen, AFavouriteTappedOpensItThroughTheThemesScreen) {
    Cache(Theme::KnightSaga);
    FavoriteMachines::Add(Theme::KnightSaga.Value());
    FavoriteOverlay::Instance()->Open();
    pilot.Wait(1);
    pilot.Tap(Theme::KnightSaga.DisplayName());
    pilot.Until("MachineSelectionOverlay");
    EXPECT_EQ(MachineSelectionOverlay::Exist()->ShownTheme(), Theme::KnightSaga.Value());
    EXPECT_TRUE(pilot.Sees("ThemesOverlay"));
    // The selection is open but no machine has been entered, so the mode is still that of the grid
    // although the current theme is already set.
    EXPECT_EQ(Profile::GetGameMode(), GameMode::SlotsMenu);
    EXPECT_EQ(Profile::CurrentTheme, Theme::KnightSaga);
}

TEST_F(ThemesScreen, ADirectEntryPlaysTheMachineAndKeepsThePlaceInTheGrid) {
    const Theme theme = Theme::JewelRush;
    Cache(theme);
    const ScrollView grid(ThemesOverlay::Exist()->GetNode().Get<Node>("m_scrollRect"));
    grid.SetHorizontalPosition(0.4f);
    ThemesOverlay::Exist()->OnClickSlotsTheme(ButtonOf(theme));
    pilot.Until("SlotsHUD");
    pilot.UntilGone("ThemesOverlay");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Slots);
    EXPECT_EQ(Profile::CurrentTheme, theme);
    EXPECT_EQ(Profile::GetCurrentChapter(), theme.Chapter());
    // Leaving the grid for the machine has stored its position. The tolerance allows for rounding
    // on the way through the scroll view.
    EXPECT_NEAR(Preferences::GetFloat("scrollPos"), 0.4f, 0.01f);

    ThemesOverlay::Instance()->Open();
    pilot.Wait(0.6);
    // Looked up again instead of using the earlier view, because the screen was left in between
    // and its nodes may be new.
    const ScrollView reopened(ThemesOverlay::Exist()->GetNode().Get<Node>("m_scrollRect"));
    EXPECT_NEAR(reopened.HorizontalPosition(), 0.4f, 0.01f);
}

TEST_F(ThemesScreen, TheFavouritesFadeAtTheLeftOnceScrolled) {
    // Nine favourites at 650 each make a row of 5850, enough to have something to scroll.
    for (int theme = 0; theme < 9; ++theme)
        FavoriteMachines::Add(theme);
    const auto favorites = FavoriteOverlay::Instance();
    favorites->Open();
    pilot.Wait(1);
    const ScrollView row(Part(favorites, "m_messageHolder"));
    EXPECT_FALSE(Part(favorites, "m_alphaLeft").ActiveSelf());
    // The fade at the left has to follow the position both ways: it appears once there is content
    // to the left and goes when the row is back at its start.
    row.SetHorizontalPosition(1);
    EXPECT_TRUE(Part(favorites, "m_alphaLeft").ActiveSelf());
    row.SetHorizontalPosition(0);
    EXPECT_FALSE(Part(favorites, "m_alphaLeft").ActiveSelf());
}

} // namespace

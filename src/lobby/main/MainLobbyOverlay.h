#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

class InstantWinItem;
class ThemeButton;

namespace WhatsHot {
struct Card;
}

/// The screen from which every game is reached. It draws the tabs "hot" and "slots" itself; for "sweeps",
/// "tournaments" and "bingo" it opens those features' own lobbies over its content area.
class MainLobbyOverlay : public BaseGameBundleOverlay<MainLobbyOverlay> {
public:
    MainLobbyOverlay();

    void OpenFromLaunch() { OpenTab("hot", ""); }
    /// "hot" gives way to "slots" when What's Hot is switched off.
    void OpenTab(const std::string& tab, const std::string& innerTab);
    /// On the default tab.
    void Open() override { OpenTab("hot", ""); }
    /// Banners can arrive after the cards: they go where a build would have put them.
    void PlaceBanners();

    // Each of these first leaves whatever game is being played.

    void OnClickWhatsHot(bool silent = false) { OnClickTab("hot", "", silent); }
    void OnClickSlotsLobby(bool silent = false) { OnClickTab("slots", "", silent); }
    /// Without a tab, the sweepstakes, or the recent winners when those are switched off.
    void OnClickSweepstakesLobby(bool silent = false, const std::string& tab = {});
    void OnClickTournamentLobby(bool silent = false) { OnClickTab("tournaments", "", silent); }
    void OnClickBingoLobby(bool silent = false) { OnClickTab("bingo", "", silent); }

    /// The one way into a slot machine. Unless it is featured or newly unlocked, a machine that is not on the device
    /// is only downloaded.
    void OnMachineButton(int chapter, bool fromFeatured, bool fromUnlock);

    // These refresh what is stale and then redraw their tab, if it is showing. Any component may run them.

    Routine UpdateWhatsHot();
    Routine UpdateSlots();

    /// Makes room for the top bar's featured tiles, or takes it back: at once on opening, else with a slide.
    void AdjustMenusForFeaturedSale(bool fromOpen);
    /// How far the content now stands from the tab column, in canvas units. The sub-lobbies follow it.
    static float FeaturedShift();

    /// Empty when there is no such machine.
    Weak<ThemeButton> GetThemeButton(int themeValue) const;

    Node hotListParent{this, "hotListParent"};
    Node themeTabGroup{this, "themeTabGroup"};
    Node instantWinGroup{this, "instantWinGroup"};
    std::vector<Node> tutorialItemsToHighlight;

private:
    struct ListedCard {
        Node node;
        /// In dollars.
        float winValue = 0;
        /// Running, or about to.
        bool isActiveish = false;
    };

    static constexpr float BINGO_REFRESH_INTERVAL = 5;
    static constexpr float TOURNAMENT_REFRESH_INTERVAL = 5;

    void OnCreate() override;
    bool OpensWhileClosing() const override { return true; }

    void OnClickTab(const std::string& tab, const std::string& innerTab, bool silent);
    void ReturnFromGame();
    void HandleTabSupport(const std::string& target, const std::string& innerTab);
    void ShowHotTab();
    void ShowSlotsTab();
    float TargetShift() const;
    void OnUpdateAdjustMenusTween(float offset);
    void OnCompleteAdjustMenusTween();

    void BuildWhatsHot();
    void AddToWhatsHot(const WhatsHot::Card& card);
    void ReindexPlacements();
    void StartCardRefreshes();
    // The two cycles that keep the cards of bingo and tournaments current.
    Routine UpdateBingoRefresh();
    Routine UpdateTournamentRefresh();
    Routine RepeatWhileHot(float interval, Routine (MainLobbyOverlay::*update)());
    Routine UpdateBingoWhatsHot();
    Routine UpdateTournamentWhatsHot();

    void CreateThemeButtons();
    void UpdateInstantWinStrip();
    void OnThemeButton(const ThemeButton& button);
    Routine LoadingWaitCoroutine(int chapter);

    Node lobbyLoadingIndicator{this, "lobbyLoadingIndicator"};
    Node tabbedInnerRect{this, "tabbedInnerRect"};
    Node hotTabGroup{this, "hotTabGroup"};
    Node themeGrid{this, "themeGrid"};
    Label menuTitle{this, "menuTitle"};
    Button whatsHotButton{this, "whatsHotButton", [this] { OnClickWhatsHot(); }};
    Button slotsButton{this, "slotsButton", [this] { OnClickSlotsLobby(); }};
    Button sweepstakesButton{this, "sweepstakesButton", [this] { OnClickSweepstakesLobby(); }};
    Button tournamentButton{this, "tournamentButton", [this] { OnClickTournamentLobby(); }};
    Button bingoButton{this, "bingoButton", [this] { OnClickBingoLobby(); }};

    /// By theme value.
    std::vector<Weak<ThemeButton>> themeButtons;
    /// By player tier.
    std::vector<Weak<InstantWinItem>> instantWinItems = Field("instantWinItems");
    /// In the order of their making, which is not their order on screen.
    std::vector<ListedCard> currentWhatsHot;

    RoutineHandle currentThemeRoutine;
    RoutineHandle bingoRefreshRoutine;
    RoutineHandle tournamentRefreshRoutine;
};

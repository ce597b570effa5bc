/*
 * Fills the lobby's slots tab and takes the player from a tapped button into a running machine.
 * CreateThemeButtons has to come before UpdateSlots, which walks themeButtons to set what they
 * show. A tap on a theme leads to a download or to the machine selection, while OnMachineButton
 * starts the longer path through loading, profile, HUD and controller that ends by closing the
 * lobby. currentThemeRoutine keeps a second start out while one is under way.
 */
#include "engine/world/Camera.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/machines/ThemeButton.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "prizes/InstantWinItem.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"
#include "store/ads/AdsManager.h"
#include "tutorials/SlotsTutorialOverlay.h"

namespace {

constexpr int firstComingSoonChapter = 31;
/// The share of the screen's width within which a button counts as seen.
constexpr float inViewUpTo = 0.85f;
constexpr float secondsBeforeLoading = 0.15f;
constexpr float secondsAfterLoading = 0.45f;

bool OffersFeaturedSlots() {
    return RemoteSettings::ShouldDisplayCash() && RemoteSettings::ShouldDisplayInstantWin() &&
           RemoteSettings::ShouldDisplayFeaturedSlots();
}

/// Nothing for a machine that is yet to come.
std::optional<int> UnlockLevel(Theme theme) {
    const auto machine = SlotsDataManager::Instance()->GetSlotFromTheme(theme);
    // The chapter limit wins over the catalogue: chapter 31 gets no level even when a record for
    // it exists, and so sorts last in CreateThemeButtons.
    if (theme.Chapter() >= firstComingSoonChapter || !machine) return std::nullopt;
    return machine->UnlockLevel(0);
}

void CelebrateUnlockOnce(ThemeButton& button) {
    const std::string key = "theme_unlocked_anim_" + std::to_string(button.Chapter);
    // A button past the limit is not recorded, so its animation is still owed and can play on a
    // later update. At x = 0.9 nothing happens; at x = 0.5 it plays and the chapter's key is set
    // to 1.
    if (Preferences::GetInt(key) == 1 || Camera::WorldToViewport(button.GetNode().Position()).x >= inViewUpTo) return;
    button.PlayUnlockAnim();
    Preferences::SetInt(key, 1);
}

void ShowAvailability(ThemeButton& button) {
    const Theme theme = Theme::FromChapter(button.Chapter);
    if (button.Chapter >= firstComingSoonChapter || theme == Theme::None) return button.DisplayComingSoon();

    // What the player has unlocked is played, whatever the catalogue's record says about levels.
    if (SlotsDataManager::Instance()->IsMachineUnlocked(theme.Value())) {
        // Matches OnThemeButton, where a tap on an unlocked machine without cached sprites starts
        // the download.
        if (SpriteStorage::IsCached(button.Chapter))
            button.DisplayNormalButton();
        else
            button.DisplayDownloadable();
        // Buttons are reused between updates, so a lock and level set by an earlier pass have to
        // be taken off again.
        button.SetLevelLocked(false);
        button.SetReqLevel("");
        return CelebrateUnlockOnce(button);
    }
    const auto* machine = SlotsDataManager::Instance()->GetSlotFromTheme(theme);
    if (!machine) return button.DisplayComingSoon();
    button.DisplayNormalButton();
    button.SetLevelLocked(true);
    const std::optional<int> level = machine->UnlockLevel(0);
    button.SetReqLevel(level ? std::to_string(*level) : "");
}

void SelectMachine(Theme theme) {
    AudioManager::Instance()->PlayMusic(theme.ToBGM(), true, false);
    Profile::CurrentTheme = theme;
    Profile::SetCurrentChapter(theme.Chapter());
    Profile::SetStartingBet(0);
    // The first opening starts the cooldown timer in place of an interstitial; later ones ask for
    // the ad, subject to its constraints.
    if (PlayerDataManager::Instance()->IsSlotFirstOpen())
        AdsManager::Instance()->StartFirstSlotCooldownTimer();
    else
        AdsManager::Instance()->ShowInterstitialAdWithConstraints("SLOT_ENTERING");
}

/// The controller closes the loading screen once the machine is ready.
void StartMachine(const Node& parent) {
    Profile::SetGameMode(GameMode::Slots);
    TopBarHUD::Instance()->UpdateMode();
    SlotsHUD::Instance()->Open();
    SlotsGameController::Create(parent);
    SlotsGameController::Instance()->Init();
    // A tutorial overlay that already exists is left as it is rather than opened again.
    if (!SlotsTutorialOverlay::Exist() && !SlotsTutorialOverlay::HasCompletedPartTwo())
        SlotsTutorialOverlay::Instance()->Open();
}

} // namespace

void MainLobbyOverlay::CreateThemeButtons() {
    // In the order in which they unlock, so that a new player's machines are in view.
    std::vector<Theme> themes = Theme::List();
    // Machines with no level get the largest int and go to the end, and the stable sort keeps the
    // order of Theme::List() among equals: levels 5, none, 1, 5 become 1, 5, 5, none.
    std::ranges::stable_sort(themes, {},
                             [](Theme theme) { return UnlockLevel(theme).value_or(std::numeric_limits<int>::max()); });
    // The grid holds the buttons in unlock order, but this vector is indexed by theme value, as
    // GetThemeButton expects. The values therefore have to run from 0 to size - 1 without gaps.
    themeButtons.resize(themes.size());
    for (const Theme theme : themes) {
        const auto button = Instantiate<ThemeButton>(themeGrid);
        button->SetTheme(theme);
        Button(button->GetNode()).OnClick(Guard([this, button] { OnThemeButton(*button); }));
        themeButtons[theme.Value()] = button;
    }
}

Weak<ThemeButton> MainLobbyOverlay::GetThemeButton(int themeValue) const {
    return themeValue >= 0 && themeValue < std::ssize(themeButtons) ? themeButtons[themeValue] : nullptr;
}

Routine MainLobbyOverlay::UpdateSlots() {
    // The lobby may be gone by the time the request returns, so this handle is tested before a
    // member is touched again.
    const Weak<MainLobbyOverlay> lobby = this;
    if (SlotsDataManager::Instance()->SlotsNeedsRefresh()) {
        // A strip that already has data stays up during the request; one that is still empty or no
        // longer offered is hidden.
        if (!OffersFeaturedSlots() || !instantWinItems.front()->data) instantWinGroup.SetActive(false);
        lobbyLoadingIndicator.SetActive(true);
        co_await SlotsDataManager::Instance()->UpdateSlotSettingsAsync();
        if (!lobby) co_return;
    }
    lobbyLoadingIndicator.SetActive(false);
    // The player may have left the tab during the wait. The indicator is off by now, and the rest
    // is left to a later call.
    if (!themeTabGroup.ActiveInHierarchy()) co_return;

    UpdateInstantWinStrip();
    // CelebrateUnlockOnce reads the buttons' positions, and the strip may just have appeared or
    // gone, so the layout has to be settled first.
    themeTabGroup.RebuildLayout();
    for (const auto& button : themeButtons)
        ShowAvailability(*button);
}

void MainLobbyOverlay::UpdateInstantWinStrip() {
    const auto& featured = SlotsDataManager::Instance()->FeaturedSlots();
    const bool isOffered = OffersFeaturedSlots() && !featured.empty();
    instantWinGroup.SetActive(isOffered);
    if (!isOffered) return;

    // An item's index is its tier. With three items, a player at index 1 is offered items 1 and 2,
    // or 0 to 2 when lower tiers are allowed.
    const int lowestTier =
        RemoteSettings::ShouldDisplayLowerInstantWinTiers() ? 0 : PlayerDataManager::Instance()->GetTierIndex();
    for (int tier = 0; tier < std::ssize(instantWinItems); ++tier) {
        const bool isShown = tier >= lowestTier && tier < std::ssize(featured) && featured[tier].NamesMachine();
        instantWinItems[tier]->SetActive(isShown);
        if (isShown) instantWinItems[tier]->Init(featured[tier], false);
    }
}

void MainLobbyOverlay::OnThemeButton(const ThemeButton& button) {
    AudioManager::PlayDefaultTapSound();
    if (const auto tutorial = SlotsTutorialOverlay::Exist(); tutorial && tutorial->isOnTutorial)
        return tutorial->NextScreen();

    // A locked machine opens the selection even without its sprites. An unlocked one without them
    // is downloaded first and needs another tap to open.
    const int theme = Theme::FromChapter(button.Chapter).Value();
    if (SlotsDataManager::Instance()->IsMachineUnlocked(theme) && !SpriteStorage::IsCached(button.Chapter))
        SpriteStorage::Instance()->DownloadLevel(button.Chapter);
    else
        MachineSelectionOverlay::Instance()->Open(theme);
}

void MainLobbyOverlay::OnMachineButton(int chapter, bool fromFeatured, bool fromUnlock) {
    if (Theme::FromChapter(chapter) == Theme::None || currentThemeRoutine) return;
    // Featured and just unlocked machines go on without cached sprites, since LoadingWaitCoroutine
    // downloads them behind the loading screen.
    if (!SpriteStorage::IsCached(chapter) && !fromFeatured && !fromUnlock)
        return SpriteStorage::Instance()->DownloadLevel(chapter);

    // Before leaving a game, whose own loading screen would close by itself.
    LoadingOverlay::Instance()->Play(true, GameMode::Slots);
    ReturnFromGame();
    if (!fromFeatured) TopBarHUD::HasNavigatedFromWhatsHot = false;
    Profile::OnFeaturedMachine = fromFeatured;
    Profile::SetOnTournament(0);
    currentThemeRoutine = StartRoutine(LoadingWaitCoroutine(chapter));
}

// Takes at least 0.15 + 0.45 = 0.6 seconds besides the download. The machine is prepared and
// started under the lobby's parent, not under the lobby itself, which closes at the end.
Routine MainLobbyOverlay::LoadingWaitCoroutine(int chapter) {
    co_await Seconds(secondsBeforeLoading);
    co_await SpriteStorage::Instance()->CoroutineDownloadLevel(chapter);
    // The storage has told the player why.
    if (!SpriteStorage::Instance()->slotsAtlas) co_return LoadingOverlay::Instance()->Close();

    // Theme, chapter and starting bet change once the sprites are there, so a failed download
    // leaves them as they were.
    SelectMachine(Theme::FromChapter(chapter));
    SlotsGameController::PrepareMachine(GetNode().Parent());
    co_await Seconds(secondsAfterLoading);
    // Preparation began before the pause, so this waits just for what is left of it.
    co_await SlotsGameController::MachinePrepared(GetNode().Parent());
    // No tab at all, so that no sub-lobby stays over the machine.
    HandleTabSupport("", "");
    StartMachine(GetNode().Parent());
    Close();
}

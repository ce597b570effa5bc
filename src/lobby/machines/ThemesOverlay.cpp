/*
 * Lists the slot machines as a scrolling row of buttons and brings the player into the chosen one.
 * OnCreate builds a button for each theme, and Open refreshes them through UpdateInfo. A tap
 * starts a download or opens the category choice, while a two-second press opens the panel for
 * adding a favourite; m_isHold keeps the tap that ends such a press from counting. Entry runs
 * through LoadingCoroutine under the m_entry handle, so a second one cannot start while the first
 * runs. A button's Chapter is its theme value plus one throughout.
 */
#include "lobby/machines/ThemesOverlay.h"

#include "core/Text.h"
#include "engine/Tween.h"
#include "engine/world/Camera.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/machines/ThemeButton.h"
#include "lobby/machines/legacy/FavoriteMachines.h"
#include "lobby/machines/legacy/ThemeDrawerOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"
#include "store/ads/AdsManager.h"

namespace {

/// The buttons from here on stand for machines yet to come.
constexpr int liveMachines = 30;
constexpr float inViewUpTo = 0.85f;
constexpr float holdSeconds = 2;
constexpr float slideSeconds = 0.6f;
constexpr float secondsBeforeEntry = 1;

// The stored 1 makes this happen once for each chapter. A button at viewport x 0.9 is past the
// 0.85 limit and leaves nothing stored, so a later refresh can still celebrate it.
void CelebrateUnlockOnce(ThemeButton& button) {
    const std::string key = "theme_unlocked_anim_" + std::to_string(button.Chapter);
    if (Preferences::GetInt(key, -1) == 1 || Camera::WorldToViewport(button.GetNode().Position()).x >= inViewUpTo)
        return;
    button.PlayUnlockAnim();
    Preferences::SetInt(key, 1);
}

void ShowAvailability(int index, ThemeButton& button) {
    const int theme = button.Chapter - 1;
    const auto machine = SlotsDataManager::Instance()->GetSlotFromTheme(theme);
    if (index >= liveMachines || !machine || machine->unlockLevels.empty()) return button.DisplayComingSoon();
    if (!SlotsDataManager::Instance()->IsMachineUnlocked(theme)) {
        // Locked, and with no level named where the catalogue's cannot be read.
        const std::optional<int> level = machine->UnlockLevel(0);
        // Set without a Display call, which would take the level lock off again.
        button.SetLevelLocked(true);
        button.SetReqLevel(level ? std::to_string(*level) : "");
        return;
    }
    button.SetLevelLocked(false);
    button.SetReqLevel("");
    if (SpriteStorage::IsCached(button.Chapter))
        button.DisplayNormalButton();
    else
        button.DisplayDownloadable();
    CelebrateUnlockOnce(button);
}

} // namespace

ThemesOverlay::ThemesOverlay() : m_drawer(Field("m_drawer")) {}

void ThemesOverlay::OnCreate() {
    for (const Theme theme : Theme::List()) {
        const auto button = Instantiate<ThemeButton>(m_content);
        button->SetTheme(theme);
        button->GetNode().SetName(theme.Name());
        const ::Button tappable(button->GetNode());
        tappable.OnClick(Guard([this, button] { OnTapTheme(*button); }));
        tappable.OnPress(Guard([this, button] { OpenAddPrompt(*button); }));
        // Letting go or sliding off before the two seconds are up cancels the hold.
        tappable.OnRelease(Guard([this] { StopAddPrompt(); }));
        tappable.OnExit(Guard([this] { StopAddPrompt(); }));
        m_buttons.push_back(button);
    }
}

void ThemesOverlay::OnUpdate() {
    // The top bar's featured tiles stand over the left edge.
    const auto topBar = TopBarHUD::Exist();
    GetNode().Set("makesRoom", topBar && topBar->hasFeaturedActive);
}

void ThemesOverlay::Open() {
    BaseOverlay::Open();
    SetActive(true);
    ShowAddPanel(false);
    m_isHold = false;
    UpdateInfo();
    // Comes after UpdateInfo, so the position applies to the rebuilt layout.
    if (Preferences::HasKey("scrollPos")) m_scrollRect.SetHorizontalPosition(Preferences::GetFloat("scrollPos"));
}

void ThemesOverlay::UpdateInfo() {
    if (!isArranged) RearrangeThemeButtons();
    // CelebrateUnlockOnce reads where the buttons stand, so the layout has to be up to date before
    // the loop.
    m_content.RebuildLayout();
    for (int index = 0; index < std::ssize(m_buttons); ++index)
        ShowAvailability(index, *m_buttons[index]);
}

// Records which theme value stands at each sibling place: a button with Chapter 5 in place 2 puts
// 4 into slot 2. A place outside the list is passed over, leaving 0. Callers run it once, so later
// moves of the buttons do not alter the record.
void ThemesOverlay::RearrangeThemeButtons() {
    originalPositions.assign(m_buttons.size(), 0);
    for (const auto& button : m_buttons)
        if (const int place = button->GetNode().SiblingIndex(); place >= 0 && place < std::ssize(originalPositions))
            originalPositions[place] = button->Chapter - 1;
    isArranged = true;
}

void ThemesOverlay::OnTapTheme(ThemeButton& p_button) {
    AudioManager::PlayDefaultTapSound();
    // The press that brought up the add panel ends in a tap as well.
    if (m_isHold) return;
    const int theme = p_button.Chapter - 1;
    // Only an unlocked machine that is not cached goes to the download; a locked one still opens
    // the choice, where it can be bought.
    if (SlotsDataManager::Instance()->IsMachineUnlocked(theme) && !SpriteStorage::IsCached(p_button.Chapter))
        OnClickSlotsTheme(p_button);
    else
        MachineSelectionOverlay::Instance()->Open(theme);
}

void ThemesOverlay::OnClickSlotsTheme(ThemeButton& p_button) {
    currentThemeButton = &p_button;
    if (m_isHold) return;
    m_currentCoroutine.Stop();
    if (p_button.Lock()) return p_button.PlayLockAnim();
    if (!SpriteStorage::IsCached(p_button.Chapter)) return SpriteStorage::Instance()->DownloadLevel(p_button.Chapter);
    if (m_entry) return;
    Preferences::SetFloat("scrollPos", m_scrollRect.HorizontalPosition());
    m_entry = StartRoutine(LoadingWaitCoroutine(p_button.Chapter));
}

Routine ThemesOverlay::LoadingWaitCoroutine(int chapter) {
    AudioManager::PlayDefaultTapSound();
    co_await Seconds(0);
    co_await SpriteStorage::Instance()->CoroutineDownloadLevel(chapter);
    // The storage has told the player why, and the machine would have no art.
    if (!SpriteStorage::Instance()->slotsAtlas) co_return;

    const Theme theme = Theme::FromChapter(chapter);
    AudioManager::Instance()->PlayMusic(theme.ToBGM(), true, true);
    Profile::CurrentTheme = theme;
    Profile::SetStartingBet(0);
    Profile::SetCurrentChapter(chapter);
    co_await LoadingCoroutine();
}

// Enters with the theme and chapter already in the profile, skipping the download that
// LoadingWaitCoroutine does first.
void ThemesOverlay::OpenGameMode() {
    if (!m_entry) m_entry = StartRoutine(LoadingCoroutine());
}

Routine ThemesOverlay::LoadingCoroutine() {
    // The first slot opening starts the advert cooldown instead of asking for an advert.
    if (PlayerDataManager::Instance()->IsSlotFirstOpen())
        AdsManager::Instance()->StartFirstSlotCooldownTimer();
    else
        AdsManager::Instance()->ShowInterstitialAdWithConstraints("SLOT_ENTERING");
    LoadingOverlay::Instance()->Play(true, GameMode::Slots);
    SlotsGameController::PrepareMachine(GetNode().Parent());
    // Both waits must pass: a machine ready after 0.2 seconds still waits the full second, and one
    // that needs 3 seconds takes 3.
    co_await Seconds(secondsBeforeEntry);
    co_await SlotsGameController::MachinePrepared(GetNode().Parent());

    TopBarHUD::Instance()->HideFooter(true);
    Profile::SetGameMode(GameMode::Slots);
    TopBarHUD::Instance()->UpdateMode();
    SlotsHUD::Instance()->Open();
    SlotsGameController::Create(GetNode().Parent());
    SlotsGameController::Instance()->Init();
    Close();
}

void ThemesOverlay::OpenAddPrompt(ThemeButton& p_button) {
    currentThemeButton = &p_button;
    m_themeTitle.SetText(Text::ToUpper(Theme::FromChapter(p_button.Chapter).DisplayName()));
    m_isHold = false;
    m_currentCoroutine.Stop();
    m_currentCoroutine = StartRoutine(HoldRoutine());
}

Routine ThemesOverlay::HoldRoutine() {
    co_await Seconds(holdSeconds);
    // Stays set after the finger lifts, until the panel is closed, the screen reopens or a new
    // press begins.
    m_isHold = true;
    ShowAddPanel(true);
}

// Open may hide a panel that was never lifted, hence the check before Drop.
void ThemesOverlay::ShowAddPanel(bool shown) {
    m_addPanel.SetActive(shown);
    if (shown)
        m_addPanel.Lift(promptOrder);
    else if (m_addPanel.IsLifted())
        m_addPanel.Drop();
}

// Ends only the countdown; a panel already up stays, with m_isHold still set.
void ThemesOverlay::StopAddPrompt() {
    m_currentCoroutine.Stop();
}

void ThemesOverlay::AddFavorite() {
    AudioManager::PlayDefaultTapSound();
    if (!currentThemeButton) return ShowAddPanel(false);
    m_isHold = false;
    ShowAddPanel(false);
    FavoriteMachines::Add(currentThemeButton->Chapter - 1);
    EventManager::Instance()->Record_Slots_AddFavorite(currentThemeButton->GetNode().Name());
}

void ThemesOverlay::CloseAddPanel() {
    AudioManager::PlayDefaultTapSound();
    m_isHold = false;
    ShowAddPanel(false);
}

void ThemesOverlay::OpenPanel() {
    SlidePanel(m_openPosition, &ThemesOverlay::OnCompleteOpenPanel);
}

void ThemesOverlay::ClosePanel() {
    // An opening slide may still be moving the panel towards the other anchor.
    Tween::Stop(m_panel);
    SlidePanel(m_closePosition, &ThemesOverlay::OnCompleteClosePanel);
}

void ThemesOverlay::SlidePanel(const Node& anchor, void (ThemesOverlay::*onComplete)()) {
    Tween::Move(this, m_panel, anchor.Position(),
                {.time = slideSeconds, .onComplete = [this, onComplete] { (this->*onComplete)(); }});
}

void ThemesOverlay::SetBettingCategory(int p_value) {
    Profile::SetBetCategory(p_value);
}

// Gives the position in creation order, not the place on screen; an unknown name gives 8.
int ThemesOverlay::GetThemeIndex(const std::string& p_theme) const {
    const auto found =
        std::ranges::find_if(m_buttons, [&](const auto& button) { return button->GetNode().Name() == p_theme; });
    return found == m_buttons.end() ? 8 : static_cast<int>(found - m_buttons.begin());
}

// Takes a theme value and gives the one that stood in that button's present place when the order
// was recorded; while nothing has moved, that is p_index itself. An unknown theme or a place
// outside the record gives 0.
int ThemesOverlay::GetThemePositions(int p_index) {
    if (!isArranged) RearrangeThemeButtons();
    for (const auto& button : m_buttons)
        if (button->Chapter == p_index + 1) {
            const int place = button->GetNode().SiblingIndex();
            return place >= 0 && place < std::ssize(originalPositions) ? originalPositions[place] : 0;
        }
    return 0;
}

/*
 * Shows the marked machines as a grid in a sliding panel. OnCreate makes a button for every theme
 * once; Open then reads the stored list into m_favorites and activates just the buttons that it
 * names. A press starts a timed hold, which ends in the remove panel, while a tap leaves for the
 * themes screen and hands the machine to it. m_isHold links the two, so that the tap at the end of
 * a long hold does not also open the machine. Stored values count from 0 and chapters from 1,
 * hence the "themeIndex - 1" throughout.
 */
#include "lobby/machines/legacy/FavoriteOverlay.h"

#include "core/Text.h"
#include "engine/Tween.h"
#include "lobby/machines/ThemeButton.h"
#include "lobby/machines/ThemesOverlay.h"
#include "lobby/machines/legacy/FavoriteButton.h"
#include "lobby/machines/legacy/FavoriteMachines.h"
#include "lobby/topbar/TopBarHUD.h"
#include "shell/audio/AudioManager.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Profile.h"
#include "slots/engine/catalogue/SlotsDataManager.h"

namespace {

constexpr float holdSeconds = 2;
constexpr float slideSeconds = 0.6f;
/// The width of a column of two machines.
constexpr float columnWidth = 650;

bool IsListed(const std::vector<int>& favorites, int theme) {
    return std::ranges::find(favorites, theme) != favorites.end();
}

} // namespace

void FavoriteOverlay::OnCreate() {
    // The buttons are stored in the order of Theme::List(), and ActivateFavorites later uses a
    // theme value as an index into them, so the two must agree.
    for (const Theme theme : Theme::List()) {
        const auto button = Instantiate<FavoriteButton>(m_contentHolder);
        button->SetTheme(theme.Chapter());
        const ::Button tappable(button->GetNode());
        tappable.OnClick(Guard([this, button] { OnClickFavoriteTheme(*button); }));
        tappable.OnPress(Guard([this, button] { OpenRemovePrompt(*button); }));
        tappable.OnExit(Guard([this] { StopRemovePrompt(); }));
        m_buttons.push_back(button);
    }
    // The tile that explains how to add one comes after the machines.
    addTile.SetSiblingIndex(m_contentHolder.ChildCount());
    m_messageHolder.OnScroll(Guard([this] { OnDragScrollRect(); }));
}

void FavoriteOverlay::Open() {
    SetActive(true);
    // Tapping a favourite opens the themes screen again.
    if (const auto themes = ThemesOverlay::Exist()) themes->Close();
    TopBarHUD::Instance()->EnableButtons(true);
    selectedButton = nullptr;
    m_removePanel.SetActive(false);
    m_addPanel.SetActive(false);
    m_isHold = false;
    // The list must be fresh before the buttons are activated, since it decides both which ones
    // show and how wide the holder becomes.
    m_favorites = FavoriteMachines::List();
    DeactivateAll();
    ActivateFavorites();
    BaseOverlay::Open();
    // The threshold has to be in place before OnDragScrollRect compares the scroll position with
    // it below.
    if (!GameLoader::Instance()->isIpad) m_alphaValue = m_phoneAlphaValue;
    OpenPanel();
    OnDragScrollRect();
}

void FavoriteOverlay::Close() {
    CancelInvoke();
    BaseOverlay::Close();
}

void FavoriteOverlay::DeactivateAll() {
    for (const auto& button : m_buttons)
        button->SetActive(false);
}

void FavoriteOverlay::ActivateFavorites() {
    // A value without a button is skipped. A machine that the catalogue lacks still shows, marked
    // as coming soon, so that it can be removed.
    for (const int theme : m_favorites)
        if (theme >= 0 && theme < std::ssize(m_buttons)) {
            m_buttons[theme]->SetComingSoon(!SlotsDataManager::Instance()->GetSlotFromTheme(theme));
            m_buttons[theme]->SetActive(true);
        }
    AdjustHolder();
}

void FavoriteOverlay::PartialUpdate() {
    // Only hides, and never shows: it suits a removal, while an added machine needs
    // ActivateFavorites.
    for (const auto& button : m_buttons)
        if (button->GetNode().ActiveSelf() && !IsListed(m_favorites, button->themeIndex - 1)) button->SetActive(false);
    AdjustHolder();
}

void FavoriteOverlay::AdjustHolder() {
    const auto count = static_cast<float>(m_favorites.size());
    // Two tiles to a column, with one more tile for adding. Three favourites make 4 tiles, 2
    // columns and a width of 1300; four make 5 tiles, so 2.5 rounds up to 3 columns and 1950. An
    // empty list keeps one column, 650.
    m_contentHolder.SetWidth(std::ceil((count + 1) * 0.5f) * columnWidth);
    GetNode().Set("empty", m_favorites.empty());
}

void FavoriteOverlay::OnClickFavoriteTheme(FavoriteButton& p_button) {
    // A tap shorter than the hold must end the timer, or the remove panel would still come up.
    currentCoroutine.Stop();
    if (m_isHold) return;
    // A machine that the catalogue lacks has nothing to open.
    if (!SlotsDataManager::Instance()->GetSlotFromTheme(p_button.themeIndex - 1)) return;

    Close();
    // The mode is set before the themes screen opens, and the machine's button is looked up only
    // after that, in the list that the screen holds by theme value.
    Profile::SetGameMode(GameMode::SlotsMenu);
    const auto themes = ThemesOverlay::Instance();
    themes->Open();
    const auto& buttons = themes->ThemeButtons();
    if (const int index = p_button.themeIndex - 1; index >= 0 && index < std::ssize(buttons))
        themes->OnTapTheme(*buttons[index]);
    Profile::CurrentTheme = Theme::FromChapter(p_button.themeIndex);
}

void FavoriteOverlay::OpenRemovePrompt(FavoriteButton& p_button) {
    selectedButton = &p_button;
    m_themeTitle.SetText(Text::ToUpper(Theme::FromChapter(p_button.themeIndex).DisplayName()));
    m_isHold = false;
    // A new press restarts the count, so two holds never run side by side.
    currentCoroutine.Stop();
    currentCoroutine = StartRoutine(HoldRoutine());
}

Routine FavoriteOverlay::HoldRoutine() {
    // Stopping the routine during this wait leaves both the flag and the panel untouched.
    co_await Seconds(holdSeconds);
    m_isHold = true;
    m_removePanel.SetActive(true);
}

void FavoriteOverlay::StopRemovePrompt() {
    // Once the two seconds are over this changes nothing: the panel stays up and m_isHold stays
    // set until the player answers.
    currentCoroutine.Stop();
}

void FavoriteOverlay::RemoveFavorite() {
    AudioManager::PlayDefaultTapSound();
    if (!selectedButton) return m_removePanel.SetActive(false);
    FavoriteMachines::Remove(selectedButton->themeIndex - 1);
    // Read back from the store first, because PartialUpdate hides whatever m_favorites no longer
    // names.
    m_favorites = FavoriteMachines::List();
    PartialUpdate();
    m_isHold = false;
    m_removePanel.SetActive(false);
}

void FavoriteOverlay::CloseRemovePanel() {
    AudioManager::PlayDefaultTapSound();
    m_isHold = false;
    m_removePanel.SetActive(false);
}

void FavoriteOverlay::OpenAddPanel() {
    AudioManager::PlayDefaultTapSound();
    m_addPanel.SetActive(true);
}

void FavoriteOverlay::OnClickAdd() {
    AudioManager::PlayDefaultTapSound();
    Close();
}

void FavoriteOverlay::OpenPanel() {
    Tween::Stop(m_panel);
    // Drops a close still pending from SlideAway, which would otherwise shut the panel that is now
    // opening.
    CancelInvoke();
    SlidePanel(m_openPosition, &FavoriteOverlay::OnCompleteOpenPanel);
}

void FavoriteOverlay::ClosePanel() {
    CancelInvoke();
    SlidePanel(m_closePosition, &FavoriteOverlay::OnCompleteClosePanel);
}

void FavoriteOverlay::SlideAway() {
    AudioManager::PlayDefaultTapSound();
    Tween::Stop(m_panel);
    ClosePanel();
    // Scheduled after ClosePanel, whose CancelInvoke would wipe it out. The delay equals the slide
    // time, so the panel can leave before the screen closes.
    Invoke("Close", slideSeconds, [this] { Close(); });
}

void FavoriteOverlay::SlidePanel(const Node& anchor, void (FavoriteOverlay::*onComplete)()) {
    Tween::Move(this, m_panel, anchor.Position(),
                {.time = slideSeconds, .onComplete = [this, onComplete] { (this->*onComplete)(); }});
}

void FavoriteOverlay::OnDragScrollRect() {
    // How far the row has been scrolled, as a position of the row in its view.
    const float holderX = m_messageHolder.Get<float>("originX") - m_messageHolder.Get<float>("contentX");
    // At exactly the threshold neither line applies, and m_alphaLeft stays as it was.
    if (holderX > m_alphaValue) m_alphaLeft.SetActive(false);
    if (holderX < m_alphaValue) m_alphaLeft.SetActive(true);
}

/*
 * Frames the screens with a header and footer and fits them to the current game mode. OnCreate
 * builds the back menu and the fly-in layer, binds the buttons and handles links; enabling
 * refreshes the counters and listens for experience. After a mode change, UpdateMode asks
 * TopBarRules for a layout and applies it through HideFooter, ChangeHeaderLayer and the other
 * setters. It reads the mode from Profile, so the mode has to be set there before the call.
 */
#include "lobby/topbar/TopBarHUD.h"

#include "bingo/round/BingoHUD.h"
#include "engine/Template.h"
#include "engine/world/Application.h"
#include "lobby/news/News.h"
#include "lobby/topbar/BackMenu.h"
#include "lobby/topbar/FeaturedGroup.h"
#include "lobby/topbar/FreeCoinsButton.h"
#include "lobby/topbar/TopBarRules.h"
#include "lobby/topbar/footer/UnreadBadge.h"
#include "lobby/topbar/footer/VipButton.h"
#include "lobby/topbar/header/BalanceCounter.h"
#include "lobby/topbar/header/EntriesCounter.h"
#include "lobby/topbar/header/ExperienceMeter.h"
#include "lobby/topbar/header/HeaderAvatar.h"
#include "lobby/topbar/header/HeaderCountdown.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/links/DeepLinkManager.h"
#include "services/links/UniversalLinksUtility.h"
#include "services/settings/RemoteSettings.h"
#include "shell/loading/BGOverlay.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Profile.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"

namespace {

/// The distance between two of the top bar's orders, which leaves room for a screen between them.
constexpr int layerStep = 2;

void onDeepLinkActivated(const std::string& url) {
    DeepLinkManager::Instance()->ProcessDeepLink(url, "onDeepLinkActivated");
}

} // namespace

TopBarHUD::TopBarHUD() = default;

void TopBarHUD::OnCreate() {
    BaseOverlay::OnCreate();
    // Both nodes are created under the parent, beside this one, so they don't go away with the top
    // bar and OnDestroy has to destroy them itself.
    m_backMenuBar = Instantiate<BackMenu>(Parent(), false);
    m_flyIns = Instantiate<FlyInLayer>(Parent());
    BindButtons();
    m_stopListeningForLinks = Application::OnLink(onDeepLinkActivated);
    ProcessLaunchLinks();
}

void TopBarHUD::OnDestroy() {
    Call(m_stopListeningForLinks);
    if (m_backMenuBar) m_backMenuBar->GetNode().Destroy();
    if (m_flyIns) m_flyIns->GetNode().Destroy();
}

void TopBarHUD::OnEnable() {
    // Without a player there is nothing to show, and the listener is not added either; the next
    // enabling tries again.
    if (!PlayerDataManager::Instance()) return;
    UpdateExperience();
    UpdateCoins(false);
    AddEventListener();
}

void TopBarHUD::OnDisable() {
    RemoveEventListener();
}

void TopBarHUD::AddEventListener() {
    if (const auto player = PlayerDataManager::Instance())
        player->AddUpdateExperience(this, [this](bool) { UpdateExperience(); });
}

void TopBarHUD::RemoveEventListener() {
    if (const auto player = PlayerDataManager::Instance()) player->RemoveUpdateExperience(this);
}

void TopBarHUD::OnApplicationPause(bool paused) {
    if (!paused) ProcessLaunchLinks();
}

// Runs at creation and at each return from a pause. The two sources are checked independently, so
// one call can process a universal link and then a launch URL.
void TopBarHUD::ProcessLaunchLinks() {
    if (const std::string link = UniversalLinksUtility::GetLocalUniversalLink(); !link.empty())
        DeepLinkManager::Instance()->ProcessDeepLink(link, "universal_link");
    if (const std::string url = Application::LaunchUrl(); !url.empty()) onDeepLinkActivated(url);
}

void TopBarHUD::Open() {
    BaseOverlay::Open();
    const bool cash = RemoteSettings::ShouldDisplayCash();
    // These checks only switch things off. A button hidden here stays hidden until other code
    // shows it, even if its setting is turned on later.
    if (!cash || !RemoteSettings::ShouldDisplaySweepstakes()) dailyEntriesContainerObject->SetActive(false);
    if (!cash || !RemoteSettings::ShouldDisplayInstantWin() || !RemoteSettings::ShouldDisplayHowToWinCash())
        howToWinButton.SetActive(false);
    if (!News::IsOffered()) newsButton.SetActive(false);
    if (SlotsDataManager::Instance()->DesignHomeUnlock() == SlotsDataManager::designHomeSwitchedOff)
        designHomeButton.SetActive(false);
}

void TopBarHUD::UpdateMode() {
    const GameMode mode = Profile::GetGameMode();
    const auto layout = TopBarRules::LayoutFor(
        mode, {SlotsHUD::IsShown(), BingoHUD::IsShown(), RemoteSettings::ShouldDisplaySweepstakes()});
    // A mode without a layout leaves the background, buttons, footer and drawing order as the
    // previous mode set them.
    if (!layout) return;

    if (layout->background)
        BGOverlay::Instance()->Open();
    else if (const auto background = BGOverlay::Exist())
        background->Close();
    // A layout can enable the buttons but not disable them; without the flag they keep their
    // state.
    if (layout->enablesButtons) EnableButtons(true);
    m_backButton.SetActive(layout->backButton);
    if (mode == GameMode::Standby) {
        InitUnreadIndicatorsAndFriends();
        if (!FreeSpinOverlay::Exist()) StartRoutine(GameLoader::Instance()->GetDailyLoginReward(false));
    }
    HideFooter(!layout->footer);
    GetNode().Set("overGame", mode == GameMode::Slots || mode == GameMode::BingoMenu);
    // Has to follow HideFooter, which hides the featured group together with the footer; in slots
    // the group shows even when the footer doesn't.
    if (mode == GameMode::Slots) featuredGroup->SetActive(true);
    // With a usualOrder of 10, the header is drawn at 10 and the back menu at 12; a raised layout
    // moves them to 12 and 14.
    ChangeHeaderLayer(GetNode().Get<int>("usualOrder") + (layout->raised ? layerStep : 0));
    if (layout->tracked) EventManager::Instance()->Record_Player_Track(EnumName(mode));
}

void TopBarHUD::HideHeader(bool p_hide) {
    m_headerBar.SetActive(!p_hide);
}

void TopBarHUD::HideFooter(bool p_hide) {
    m_footerBar.SetActive(!p_hide);
    featuredGroup->SetActive(!p_hide);
    // Works out hasFeaturedActive again now that the group has been switched, and lets the open
    // lobbies adjust their room.
    ShowFeaturedContent();
}

void TopBarHUD::ChangeHeaderLayer(int layer) {
    SetSortingOrder(layer);
    m_backMenuBar->GetNode().Set("sortingOrder", layer + layerStep);
}

void TopBarHUD::SaveGameMode() {
    // While the home-decoration game is already the mode, the earlier value is kept, so the way
    // back never leads to that game itself.
    if (Profile::GetGameMode() != GameMode::DesignHome) m_prevMode = Profile::GetGameMode();
}

void TopBarHUD::EnableButtons(bool enable) {
    for (const Node& button : m_buttonsToDisable)
        button.SetInteractable(enable);
    m_settingsButton.SetInteractable(enable);
}

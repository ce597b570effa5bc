/*
 * Connects the header and footer buttons to their handlers and opens the screens behind them. Most
 * handlers play the tap sound and open an overlay or a shop tab directly. Collections and the
 * home-decoration game first load their data in a routine under the loading indicator, with the
 * buttons disabled meanwhile. The sweepstakes button depends on the game mode, as the lobby can
 * open over a running game.
 */
#include "lobby/topbar/TopBarHUD.h"

#include "core/Format.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/news/NewsFeedOverlay.h"
#include "lobby/topbar/BackMenu.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "player/PlayerDataManager.h"
#include "player/avatars/AvatarOverlay.h"
#include "player/collections/CollectiblesManager.h"
#include "player/collections/CollectionOverlay.h"
#include "player/settings/SettingsOverlay.h"
#include "prizes/HowToWinOverlay.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "social/inbox/InboxOverlay.h"
#include "store/shop/ShopOverlay.h"

namespace {

// Code that opens a screen without a tap passes true, which drops only the sound.
void Tap(bool silent) {
    if (!silent) AudioManager::PlayDefaultTapSound();
}

template <class Screen>
void TapAndOpen(bool silent) {
    Tap(silent);
    Screen::Instance()->Open();
}

} // namespace

void TopBarHUD::BindButtons() {
    // The strings are field names, looked up when binding, so renaming a field means changing it
    // here too. One field can serve twice: "diamondCounter" is the balance display and also the
    // button for the briefcase tab.
    const std::pair<const char*, Action> handlers[] = {
        {"m_backButton", [this] { OnClickBack(); }},
        {"menuButton", [this] { OnClickBackMenu(); }},
        {"m_settingsButton", [this] { OnClickSettings(); }},
        {"avatarButton", [this] { OnClickAvatar(); }},
        {"coinsMasterButton", [this] { OnClickCoins(); }},
        {"diamondCounter", [this] { OnClickBriefcases(); }},
        {"shopButton", [this] { OnClickShop(); }},
        {"m_dailyEntriesButton", [this] { OnClickSweeps(); }},
        {"goldenTicketCounter", [this] { OnClickCredits(); }},
        {"designHomeButton", [this] { OnClickDesignHome(); }},
        {"collectionsButton", [this] { OnClickCollections(); }},
        {"vipButton", [this] { OnClickVIP(); }},
        {"giftsButton", [this] { OnClickGifts(); }},
        {"newsButton", [this] { OnClickNews(); }},
        {"howToWinButton", [this] { OnClickInfo(); }},
    };
    for (const auto& [field, handler] : handlers)
        Button(this, field).OnClick(Guard(handler));
}

void TopBarHUD::OnClickShop(bool silent) {
    Tap(silent);
    // The other shop handlers pass an empty second argument; this one passes the name of the
    // current mode.
    ShopOverlay::Instance()->OpenTab("coins", EnumName(Profile::GetGameMode()));
}

void TopBarHUD::OnClickCoins() {
    ShopOverlay::Instance()->OpenTab("coins", "");
}

void TopBarHUD::OnClickVIP() {
    ShopOverlay::Instance()->OpenTab("vip", "");
}

void TopBarHUD::OnClickCredits() {
    ShopOverlay::Instance()->OpenTab("credits", "");
}

void TopBarHUD::OnClickBriefcases(bool silent) {
    Tap(silent);
    ShopOverlay::Instance()->OpenTab("briefcase", "");
}

void TopBarHUD::OnClickSettings(bool silent) {
    TapAndOpen<SettingsOverlay>(silent);
}

void TopBarHUD::OnClickInfo(bool silent) {
    TapAndOpen<HowToWinOverlay>(silent);
}

void TopBarHUD::OnClickNews(bool silent) {
    TapAndOpen<NewsFeedOverlay>(silent);
}

void TopBarHUD::OnClickGifts() {
    InboxOverlay::Instance()->Open();
}

void TopBarHUD::OnClickAvatar(bool silent) {
    TapAndOpen<AvatarOverlay>(silent);
}

void TopBarHUD::OnClickBackMenu() {
    AudioManager::PlayDefaultTapSound();
    m_backMenuBar->OpenMenu();
}

void TopBarHUD::OnClickCollections(bool silent) {
    // The indicator receives the routine itself, so the tap sound and the disabling of the buttons
    // happen as part of it.
    LoadingIndicatorOverlay::Instance()->OpenWithAction(OnClickCollectionsRoutine(silent));
}

Routine TopBarHUD::OnClickCollectionsRoutine(bool silent) {
    Tap(silent);
    EnableButtons(false);
    // Enables the buttons however the routine ends, also when the update throws; without it a
    // failed load would leave them dead.
    const ScopeExit enableButtons(Guard([this] { EnableButtons(true); }));
    // Awaited before the overlay opens, so that it doesn't open on collectibles from before the
    // update.
    co_await CollectiblesManager::Instance()->UpdateCollectiblesRoutine();
    CollectionOverlay::Instance()->Open();
}

void TopBarHUD::OnClickDesignHome(bool silent) {
    Tap(silent);
    const int unlockLevel = SlotsDataManager::Instance()->DesignHomeUnlock();
    // The unlock level itself is enough: with an unlock level of 20, a player at 20 gets in and
    // one at 19 sees the prompt.
    if (PlayerDataManager::Instance()->Level() >= unlockLevel)
        LoadingIndicatorOverlay::Instance()->OpenWithAction(OnClickDesignHomeRoutine());
    else
        PromptOverlay::Instance()->Open("LEVEL REQUIREMENT",
                                        Format("You have to be level {0} to unlock this feature.", unlockLevel));
}

Routine TopBarHUD::OnClickDesignHomeRoutine() {
    EnableButtons(false);
    const ScopeExit enableButtons(Guard([this] { EnableButtons(true); }));
    const auto home = DesignHomeManager::Instance();
    // The three loads run one after another, and the overlay opens only when the last has
    // finished.
    co_await home->GetAssetBundleRoutine();
    co_await home->UpdateFurnitureCountRoutine();
    co_await home->UpdateFurnitureHistoryRoutine();
    DesignHomeOverlay::Instance()->Open();
}

void TopBarHUD::OnClickSweeps() {
    AudioManager::PlayDefaultTapSound();
    // From the lobby modes listed first, the main lobby opens the sweepstakes. In the sweepstakes
    // the same button leads back out, and in the home-decoration game it does nothing.
    switch (Profile::GetGameMode()) {
    case GameMode::Standby:
    case GameMode::SlotsMenu:
    case GameMode::BingoMainMenu:
    case GameMode::TournamentLobby: return MainLobbyOverlay::Instance()->OnClickSweepstakesLobby();
    case GameMode::DesignHome: return;
    case GameMode::Sweepstakes: return OnClickBack();
    default:
        // Reached from a game, among others. The mode is set first because UpdateMode reads it
        // from Profile. The game is not closed here, which lets LeaveSweepstakes return to it.
        Profile::SetGameMode(GameMode::Sweepstakes);
        UpdateMode();
        SweepstakesLobby::Instance()->OpenTab("sweepstakes");
    }
}

/*
 * Wires each menu button to a handler and decides which entries show when the menu opens. OnCreate
 * pairs button fields with free functions, most of which pass the tap on to TopBarHUD. OpenMenu
 * works the entries out afresh at each opening, because they depend on the current game mode, the
 * cash and sweepstakes display settings and what is unlocked.
 */
#include "lobby/topbar/BackMenu.h"

#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "lobby/news/News.h"
#include "lobby/topbar/TopBarHUD.h"
#include "lobby/topbar/TopBarRules.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"
#include "store/shop/ShopOverlay.h"

namespace {

void OnTapMainLobby() {
    TopBarHUD::Instance()->ReturnToLobby(true, true);
    // Only now: the step out of a tournament has to know that it was one.
    Profile::SetOnTournament(0);
}

void OnTapSubLobby() {
    // Cleared first, so that OnClickBack already runs with the flag off.
    TopBarHUD::HasNavigatedFromWhatsHot = false;
    TopBarHUD::Instance()->OnClickBack();
}

void OnTapPayTable() {
    AudioManager::PlayDefaultTapSound();
    const GameMode mode = Profile::GetGameMode();
    // The HUD of the current mode may not exist; then the tap only makes its sound.
    if (mode == GameMode::Bingo && BingoHUD::Exist()) BingoHUD::Exist()->controller->OnClickInfoTable();
    if (mode == GameMode::Slots && SlotsHUD::Exist()) SlotsHUD::Exist()->OnClickPaytable();
}

void OnTapNews() {
    TopBarHUD::Instance()->OnClickNews();
}

void OnTapInbox() {
    AudioManager::PlayDefaultTapSound();
    TopBarHUD::Instance()->OnClickGifts();
}

/// The inbox and its gifts are one screen.
void OnTapSocial() {
    OnTapInbox();
}

void OnTapMansion() {
    TopBarHUD::Instance()->OnClickDesignHome();
}

void OnTapCollection() {
    TopBarHUD::Instance()->OnClickCollections();
}

void OnTapGetCoins() {
    ShopOverlay::Instance()->OpenTab("", "BackMenu");
}

void OnTapSettings() {
    TopBarHUD::Instance()->OnClickSettings();
}

} // namespace

void BackMenu::OnCreate() {
    const std::pair<const char*, Action> entries[] = {
        {"m_mainLobbyButton", OnTapMainLobby},
        {"m_subLobbyButton", OnTapSubLobby},
        {"m_payTableButton", OnTapPayTable},
        {"m_inboxButton", OnTapInbox},
        {"m_socialButton", OnTapSocial},
        {"getCoinsButton", OnTapGetCoins},
        {"m_mansionButton", OnTapMansion},
        {"m_collectionButton", OnTapCollection},
        {"newsButton", OnTapNews},
        {"settingsButton", OnTapSettings},
    };
    for (const auto& [field, act] : entries) {
        // The handler runs before the menu closes, and since closing is done here no handler has
        // to do it.
        Button(this, field).OnClick(Guard([this, act] {
            act();
            CloseMenu();
        }));
    }
}

void BackMenu::OpenMenu() {
    using TopBarRules::MenuEntries;
    SetActive(true);
    newsButton.SetActive(News::IsOffered());
    const auto entries = TopBarRules::MenuEntriesFor(Profile::GetGameMode(), RemoteSettings::ShouldDisplayCash(),
                                                     RemoteSettings::ShouldDisplaySweepstakes());
    // Without an answer the buttons below keep the state they had; only the news button has been
    // refreshed.
    if (!entries) return;

    const bool inGame = entries == MenuEntries::All;
    m_mainLobbyButton.SetActive(entries != MenuEntries::None);
    // These need All. An answer that is neither None nor All shows the main lobby button without
    // them.
    for (const Node& entry : {m_subLobbyButton, m_inboxButton, m_socialButton, m_collectionButton})
        entry.SetActive(inGame);
    // An unlock value of 0 keeps this entry hidden even when the others show.
    m_mansionButton.SetActive(inGame && SlotsDataManager::Instance()->DesignHomeUnlock() > 0);
}

/*
 * Runs the furnishing screen from opening to leaving. Open either diverts to the tutorial or shows
 * the lounge and switches the game mode, top bar and music, which OnTapBackButton later sets back.
 * In between, EnterMode closes the footers and the calling method opens its own, so one mode is on
 * view at a time. OnTapSubmit turns the placed pieces into a design for DesignHomeManager, which
 * returns through OpenRewardScreen if the reward is to be offered here.
 */
#include "meta/home/DesignHomeOverlay.h"

#include "core/Format.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/home/DesignHomeManager.h"
#include "meta/home/FurnitureRules.h"
#include "meta/home/widgets/DesignHomeDecorateFooter.h"
#include "meta/home/widgets/DesignHomeHistoryFooter.h"
#include "meta/home/widgets/DesignHomeInfo.h"
#include "meta/home/widgets/DesignHomeLoungeFooter.h"
#include "meta/home/widgets/DesignHomeNodeButton.h"
#include "meta/home/widgets/DesignHomeReward.h"
#include "platform/Preferences.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/view/hud/SlotsHUD.h"
#include "store/shop/ShopOverlay.h"
#include "tutorials/DesignHomeTutorialOverlay.h"

namespace {

constexpr int headerLayer = 153;
constexpr auto music = "bgm_designhome";
constexpr auto catalogueHintKey = "CatalogueFTUE";

// Does nothing unless a machine is marked as being in a bonus overlay. With no free spins left,
// the HUD is stopped and takes input again; with some left, its input stays off.
void ReleaseHeldMachine() {
    const auto machine = SlotsGameController::Instance();
    if (!machine || !machine->IsInBonusOverlay()) return;
    machine->SetIsInBonusOverlay(false);
    const auto hud = SlotsHUD::Exist();
    if (!hud) return;
    const bool hasFreeSpins = machine->FreeSpinCounter() > 0;
    if (!hasFreeSpins) hud->OnClickStop();
    hud->EnableInput(!hasFreeSpins);
}

} // namespace

DesignHomeOverlay::DesignHomeOverlay() = default;

void DesignHomeOverlay::OnCreate() {
    const std::vector<Weak<DesignHomeNodeButton>> nodes = Field("m_nodeButtons");
    // Keys each node by the class it reports. The room methods look nodes up with at(), which
    // throws for a class that has none.
    for (const auto& node : nodes)
        m_nodeButtons[node->m_nodeClass] = node;
    shareBtn.OnClick(Guard(&DesignHomeOverlay::UpdateShareButtonCount));
    for (const Node& panel : {designHomeInfo, furnitureInfo})
        Button(panel.Get<Node>("closeButton")).OnClick(Guard(&DesignHomeOverlay::OnClickCloseInfo));
}

void DesignHomeOverlay::Open() {
    // The second test lets this screen open while the tutorial exists; without it, an unfinished
    // tutorial would be opened again in place of the room.
    if (!DesignHomeTutorialOverlay::HasCompletedTutorial() && !DesignHomeTutorialOverlay::Exist())
        return DesignHomeTutorialOverlay::Instance()->Open();
    BaseGameBundleOverlay::Open();
    OpenLoungeMode();

    const auto topBar = TopBarHUD::Instance();
    // Comes before the mode is changed, since OnTapBackButton goes back to the mode kept in the
    // top bar.
    topBar->SaveGameMode();
    Profile::SetGameMode(GameMode::DesignHome);
    topBar->UpdateMode();
    topBar->EnableButtons(true);
    topBar->ChangeHeaderLayer(headerLayer);

    const auto audio = AudioManager::Instance();
    // The home's own music is not remembered, or opening the screen while it plays would make it
    // the clip to return to on leaving.
    if (const AudioClip playing = audio->LoopingMusic(); playing && playing.Name() != music) prevBGM = playing;
    audio->PlayMusic(music);
}

void DesignHomeOverlay::Close() {
    // A second call during the closing would repeat the clean-up below.
    if (IsClosing()) return;
    // Its coins are still to be claimed.
    if (m_rewardScreen->IsActive()) CloseRewardScreen();
    CanvasGroup().SetInteractable(false);
    BaseGameBundleOverlay::Close();
    Unregister();
    DesignHomeManager::Instance()->ClearAssetBundle();
    ReleaseHeldMachine();
}

void DesignHomeOverlay::OnTapBackButton() {
    AudioManager::PlayDefaultTapSound();
    if (m_mode != DesignHomeMode::Lounge) return OpenLoungeMode();
    if (prevBGM)
        AudioManager::Instance()->PlayMusic(prevBGM);
    else
        AudioManager::Instance()->PlayDefaultLobbyMusic();
    Profile::SetGameMode(TopBarHUD::Instance()->m_prevMode);
    TopBarHUD::Instance()->UpdateMode();
    Close();
}

void DesignHomeOverlay::GoToSlots() {
    const auto topBar = TopBarHUD::Instance();
    OnClickCloseInfo();
    // From a slots game the top bar's own back step is enough; from elsewhere the way leads
    // through the lobby.
    if (topBar->m_prevMode == GameMode::Slots) return topBar->OnClickBack();
    topBar->ReturnToLobby(false, false);
    MainLobbyOverlay::Instance()->OnClickSlotsLobby();
}

void DesignHomeOverlay::GoToShop() {
    OnClickCloseInfo();
    ShopOverlay::Instance()->OpenTab("briefcase", "");
}

void DesignHomeOverlay::EnterMode(DesignHomeMode mode) {
    m_mode = mode;
    m_loungeFooter->Close();
    m_decorateFooter->Close();
    m_historyFooter->Close();
    catalogueFooter->Close();
    m_infoScreen->Close();
    // Nodes mark places to fill, so only decorating shows them. The call also plays the tap sound.
    SetAllNodesActive(mode == DesignHomeMode::Decorate);
}

void DesignHomeOverlay::OpenLoungeMode() {
    // Goes before EnterMode: setting up the room shows the nodes of its empty places, and
    // EnterMode then hides them.
    SetToCurrentSetup();
    EnterMode(DesignHomeMode::Lounge);
    m_loungeFooter->Open();
}

void DesignHomeOverlay::OpenDecorateMode() {
    // Decorating starts from an empty room rather than the current design, which is why EnterMode
    // can show all the nodes.
    ResetFurnitures();
    EnterMode(DesignHomeMode::Decorate);
    m_decorateFooter->Open();
}

void DesignHomeOverlay::OpenHistoryMode() {
    EnterMode(DesignHomeMode::History);
    m_historyFooter->Open();
}

void DesignHomeOverlay::OpenCatalogueMode() {
    EnterMode(DesignHomeMode::Catalogue);
    catalogueFooter->OpenCatalogue();
    catalogueText.SetText("FURNITURE SETS");
    // The hint is shown once. Only the presence of the key counts, not the value stored under it.
    if (Preferences::HasKey(catalogueHintKey)) return;
    PromptOverlay::Instance()->Open("Good Luck!",
                                    "Combine your furnitures into one of these sets and win a Designer Combo bonus!");
    Preferences::SetInt(catalogueHintKey, 1);
}

void DesignHomeOverlay::OnTapSubmit() {
    AudioManager::PlayDefaultTapSound();
    FurnitureDesign design;
    // Removed pieces stay in the map, so being active is what makes a piece part of the design.
    for (const auto& [kind, piece] : m_furnitures)
        if (piece->IsActive()) design[kind] = piece->GetFurnitureType();

    // std::ssize is signed, so the difference may drop below 0. If the minimum were 5, 3 pieces
    // would leave 2 missing, while 7 would give -2 and go on.
    if (const auto missing = fewestPiecesInADesign - std::ssize(design); missing > 0) {
        // Set before Open, whose message has the {[PARAM]} that this number is for.
        PromptOverlay::Instance()->UpdateMessageParams(ToText(missing), "");
        return PromptOverlay::Instance()->Open("Whoops!",
                                               "You need at least {[PARAM]} more furniture to submit this design!");
    }
    // Added before the reply is known, so that OpenLoungeMode below already shows the new room. A
    // failed submission takes it out again.
    DesignHomeManager::Instance()->AddFurnitureHistory(design);
    DesignHomeManager::Instance()->SubmitSetting(design);
    OpenLoungeMode();
}

void DesignHomeOverlay::OpenRewardScreen(uint64_t p_coinsReward,
                                         const std::vector<AWSResponseModels::VirtualRewardDataModel>& p_rewards,
                                         int p_furnitureCount, int p_highestSame, FurnitureType p_type) {
    m_rewardScreen->Open(p_coinsReward, p_rewards, p_furnitureCount, p_highestSame, p_type);
}

void DesignHomeOverlay::CloseRewardScreen() {
    m_rewardScreen->Close();
}

void DesignHomeOverlay::OpenInfo(const DesignHomeDecorateItem& p_item) {
    m_infoScreen->Open(p_item.GetFurnitureType(), p_item.GetFurnitureClass());
}

Node DesignHomeOverlay::DecorateFooter() const {
    return m_decorateFooter->GetNode();
}

Node DesignHomeOverlay::InfoScreen() const {
    return m_infoScreen->GetNode();
}

Node DesignHomeOverlay::RewardScreen() const {
    return m_rewardScreen->GetNode();
}

#include "lobby/topbar/OpenPopups.h"

#include "bingo/lobby/BingoMenuOverlay.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "lobby/machines/ThemePopupOverlay.h"
#include "lobby/news/NewsFeedOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/briefcases/GachaConfirmOverlay.h"
#include "meta/briefcases/GachaOverlay.h"
#include "meta/briefcases/MysteryGiftUnlockPopupOverlay.h"
#include "meta/home/DesignHomeOverlay.h"
#include "meta/minigames/MinigameGameOverlay.h"
#include "player/avatars/AvatarOverlay.h"
#include "player/collections/CollectionOverlay.h"
#include "player/levels/LevelUpOverlay.h"
#include "player/levels/SpecialOfferOverlay.h"
#include "player/settings/GuestOverlay.h"
#include "player/settings/SettingsOverlay.h"
#include "prizes/HowToWinOverlay.h"
#include "prizes/cash/ClaimCashPromptOverlay.h"
#include "services/help/RateOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/ConfirmationOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "slots/view/popups/BigWinOverlay.h"
#include "social/broadcasts/BroadcastOverlay.h"
#include "social/inbox/InboxOverlay.h"
#include "store/shop/ShopOverlay.h"
#include "tutorials/Tutorials.h"

namespace {

// Each of these tells whether its screen was showing. One that is already on its way out is left to finish.

template <class Screen>
bool Dismiss(void (Screen::*wayOut)()) {
    if (!Screen::IsShown()) return false;
    if (const auto screen = Screen::Exist(); !screen->IsClosing()) std::invoke(wayOut, *screen);
    return true;
}

template <class Screen>
bool Dismiss() {
    return Dismiss<Screen>(&FadingScreen::Close);
}

bool Hide(const Node& panel) {
    if (!panel.ActiveInHierarchy()) return false;
    panel.SetActive(false);
    return true;
}

bool DismissShop() {
    return ShopOverlay::IsShown() &&
           (Dismiss<GachaConfirmOverlay>() || Dismiss<GachaOverlay>() || Dismiss(&ShopOverlay::OnClickClose));
}

bool StepBackInDesignHome() {
    if (!DesignHomeOverlay::IsShown()) return false;
    const auto home = DesignHomeOverlay::Exist();
    if (home->FurnitureInfo().ActiveInHierarchy() || home->DesignHomeInfo().ActiveInHierarchy())
        home->OnClickCloseInfo();
    else if (!home->DecorateFooter().ActiveInHierarchy())
        TopBarHUD::Instance()->OnClickBack();
    else if (!Hide(home->RewardScreen()) && !Hide(home->InfoScreen()))
        home->OnTapBackButton();
    return true;
}

bool IsBackKeyIgnored() {
    return LoadingOverlay::IsShown() || SpecialOfferOverlay::IsShown() || MysteryGiftUnlockPopupOverlay::IsShown() ||
           Tutorials::IsAnyRunning();
}

} // namespace

void OpenPopups::CloseAll(const Node& backMenu) {
    Dismiss(&PromptOverlay::OnClickOkay);
    Dismiss(&PromptQuestionOverlay::OnClickCancel);
    Dismiss(&ConfirmationOverlay::OnClickNo);
    Dismiss<LevelUpOverlay>();
    Dismiss<ThemePopupOverlay>();
    Dismiss<ClaimCashPromptOverlay>();
    Dismiss<RewardOverlay>();
    Dismiss<BigWinOverlay>();
    Dismiss<MinigameGameOverlay>();
    Dismiss<GuestOverlay>();
    Dismiss<InboxOverlay>();
    Dismiss<NewsFeedOverlay>();
    Dismiss<HowToWinOverlay>();
    Dismiss(&ShopOverlay::OnClickClose);
    Dismiss<GachaConfirmOverlay>();
    Dismiss<GachaOverlay>();
    Dismiss(&SettingsOverlay::OnClickClose);
    Hide(backMenu);
    Dismiss<MachineSelectionOverlay>();
    Dismiss<CollectionOverlay>();
    Dismiss<SpecialOfferOverlay>();
    Dismiss<RateOverlay>();
    Dismiss<AvatarOverlay>();
}

bool OpenPopups::TakeBackKey(const Node& backMenu) {
    // The new-machine popup ends a level-up's close, over the level-up, which stays until its chain is done.
    return IsBackKeyIgnored() || Dismiss(&PromptOverlay::OnClickOkay) || Dismiss(&ConfirmationOverlay::OnClickNo) ||
           Dismiss<ThemePopupOverlay>() || Dismiss<LevelUpOverlay>() || Dismiss<GuestOverlay>() ||
           Dismiss<InboxOverlay>() || Dismiss<NewsFeedOverlay>() || DismissShop() ||
           Dismiss(&SettingsOverlay::OnClickClose) || Hide(backMenu) || Dismiss<MachineSelectionOverlay>() ||
           Dismiss(&BingoMenuOverlay::OnClickBack) || Dismiss<CollectionOverlay>() || Dismiss<RateOverlay>() ||
           Dismiss<AvatarOverlay>() || Dismiss<BroadcastOverlay>() || StepBackInDesignHome();
}

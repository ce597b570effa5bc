#include "lobby/topbar/OpenPopups.h"

#include "bingo/lobby/BingoMenuOverlay.h"
#include "engine/world/Scenes.h"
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

// Its reward is a dialog of its own, whose way out hands over the coins, which hiding it would lose.
void StepBackInDesignHome(DesignHomeOverlay& home) {
    if (home.FurnitureInfo().ActiveInHierarchy() || home.DesignHomeInfo().ActiveInHierarchy())
        home.OnClickCloseInfo();
    else if (!home.DecorateFooter().ActiveInHierarchy())
        TopBarHUD::Instance()->OnClickBack();
    else if (!Hide(home.InfoScreen()))
        home.OnTapBackButton();
}

bool IsBackKeyIgnored() {
    return LoadingOverlay::IsShown() || SpecialOfferOverlay::IsShown() || MysteryGiftUnlockPopupOverlay::IsShown() ||
           Tutorials::IsAnyRunning();
}

// The back key's own order: what each screen that it knows by name makes of the key.

struct Claim {
    Node node;
    Action act;
    /// The panels in it that its rule reaches, so that none of them counts as a dialog of its own.
    std::vector<Node> panels;
};

template <class Screen>
std::optional<Claim> Claims(void (Screen::*wayOut)() = &FadingScreen::Close) {
    if (!Screen::IsShown()) return {};
    const Weak<Screen> screen = Screen::Exist();
    return Claim{screen->GetNode(), [screen, wayOut] {
                     if (screen && !screen->IsClosing()) std::invoke(wayOut, *screen);
                 }};
}

std::optional<Claim> ClaimsPanel(const Node& panel) {
    if (!panel.ActiveInHierarchy()) return {};
    return Claim{panel, [panel] { Hide(panel); }};
}

std::optional<Claim> DesignHomeClaims() {
    if (!DesignHomeOverlay::IsShown()) return {};
    const Weak<DesignHomeOverlay> home = DesignHomeOverlay::Exist();
    return Claim{home->GetNode(),
                 [home] { StepBackInDesignHome(*home); },
                 {home->FurnitureInfo(), home->DesignHomeInfo(), home->InfoScreen()}};
}

/// In the order in which they take the key. The new-machine popup ends a level-up's close, over the level-up, which
/// stays until its chain is done.
std::vector<std::optional<Claim>> ListedClaims(const Node& backMenu) {
    return {
        Claims(&PromptOverlay::OnClickOkay),
        Claims(&ConfirmationOverlay::OnClickNo),
        Claims<ThemePopupOverlay>(),
        Claims<LevelUpOverlay>(),
        Claims<GuestOverlay>(),
        Claims<InboxOverlay>(),
        Claims<NewsFeedOverlay>(),
        // The shop's briefcases take the key from it.
        ShopOverlay::IsShown() ? Claims<GachaConfirmOverlay>() : std::nullopt,
        ShopOverlay::IsShown() ? Claims<GachaOverlay>() : std::nullopt,
        Claims(&ShopOverlay::OnClickClose),
        Claims(&SettingsOverlay::OnClickClose),
        ClaimsPanel(backMenu),
        Claims<MachineSelectionOverlay>(),
        Claims(&BingoMenuOverlay::OnClickBack),
        Claims<CollectionOverlay>(),
        Claims<RateOverlay>(),
        Claims<AvatarOverlay>(),
        Claims<BroadcastOverlay>(),
        DesignHomeClaims(),
    };
}

// Whatever else is drawn over the screen that the order would take, and dims what lies under it, is a dialog: the key
// goes no further. Its template says what the key presses, `dismissButton`; one that says nothing waits for its
// answer.

/// One that names its way out, or a screen or a panel of a class of its own over a scrim of its own.
bool IsDialog(const Node& node) {
    if (node.Has("dismissButton")) return true;
    if (node.Components(false).empty()) return false;
    return std::ranges::any_of(node.Children(), [](const Node& child) {
        return child.Has("holdsBackKey") && child.Get<bool>("holdsBackKey") && child.ActiveInHierarchy();
    });
}

struct Foremost {
    Node dialog;
    /// Whether it is drawn over the screen that the order would take.
    bool overClaimed = false;
};

class DialogSearch {
public:
    DialogSearch(std::vector<Node> listed, std::vector<Node> panels, std::optional<Claim> claimed)
        : m_listed(std::move(listed)), m_panels(std::move(panels)), m_claimed(std::move(claimed)) {}

    /// Walks what is shown as it is drawn, so that the last dialog met is the one on top.
    void Walk(const Node& node) {
        if (!node.ActiveInHierarchy() || std::ranges::find(m_panels, node) != m_panels.end()) return;
        if (std::ranges::find(m_listed, node) == m_listed.end() && IsDialog(node)) m_foremost = {node, m_passedClaimed};
        if (m_claimed && node == m_claimed->node) m_passedClaimed = true;
        std::vector<Node> children = node.Children();
        std::ranges::stable_sort(children, {}, [](const Node& child) { return child.Get<float>("z"); });
        for (const Node& child : children)
            Walk(child);
    }

    const Foremost& Found() const { return m_foremost; }

private:
    std::vector<Node> m_listed;
    std::vector<Node> m_panels;
    std::optional<Claim> m_claimed;
    bool m_passedClaimed = false;
    Foremost m_foremost;
};

void PressWayOut(const Node& dialog) {
    // One on its way out has already been answered.
    if (const auto screen = dialog.GetComponentInParent<FadingScreen>(); screen && screen->IsClosing()) return;
    if (!dialog.Has("dismissButton")) return;
    if (const auto button = Button(dialog.Get<Node>("dismissButton"));
        button.ActiveInHierarchy() && button.Interactable())
        button.Click();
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
    if (IsBackKeyIgnored()) return true;
    const auto claims = ListedClaims(backMenu);
    std::vector<Node> listed;
    std::vector<Node> panels;
    std::optional<Claim> claimed;
    for (const auto& claim : claims) {
        if (!claim) continue;
        listed.push_back(claim->node);
        std::ranges::copy(claim->panels, std::back_inserter(panels));
        if (!claimed) claimed = claim;
    }

    // A dialog over the screen that the order would take keeps what lies under it where it is.
    DialogSearch search(listed, panels, claimed);
    search.Walk(Scenes::Persistent().Parent());
    if (const Foremost& foremost = search.Found(); foremost.dialog && (!claimed || foremost.overClaimed)) {
        PressWayOut(foremost.dialog);
        return true;
    }
    if (!claimed) return false;
    claimed->act();
    return true;
}

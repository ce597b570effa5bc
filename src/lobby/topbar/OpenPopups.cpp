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

// The back key's own order: what each screen that it knows by name makes of the key. Where one of them lies over
// another, as when a link or a message opens one over the screen that showed it, the one on top takes the key.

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

/// In the order in which they take the key where the drawing cannot tell which lies on top. The new-machine popup ends
/// a level-up's close, over the level-up, which stays until its chain is done.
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

// Whatever else is drawn over the top one of those screens, and dims what lies under it, is a dialog: the key goes no
// further. Its template says what the key presses, `dismissButton`; one that says nothing waits for its answer.

/// One that names its way out, or a screen or a panel of a class of its own over a scrim of its own.
bool IsDialog(const Node& node) {
    if (node.Has("dismissButton")) return true;
    if (node.Components(false).empty()) return false;
    return std::ranges::any_of(node.Children(), [](const Node& child) {
        return child.Has("holdsBackKey") && child.Get<bool>("holdsBackKey") && child.ActiveInHierarchy();
    });
}

/// What the walk met last, which is what lies on top.
struct Drawn {
    /// Of the screens that the order lists, the one drawn last.
    const Claim* claim = nullptr;
    /// The dialog drawn last.
    Node dialog;
    /// Whether that dialog lies over every screen of the order that the walk met. A screen that shows where the walk
    /// does not meet it cannot be placed, and a dialog that may lie over it keeps the key: nothing under it moves.
    bool dialogOnTop = false;
};

class DrawnSearch {
public:
    explicit DrawnSearch(const std::vector<Claim>& claims) : m_claims(claims) {
        for (const Claim& claim : m_claims)
            std::ranges::copy(claim.panels, std::back_inserter(m_panels));
    }

    /// Walks what is shown as it is drawn, so that the last one met lies on top.
    void Walk(const Node& node) {
        if (!node.ActiveInHierarchy() || std::ranges::find(m_panels, node) != m_panels.end()) return;
        if (const auto claim = std::ranges::find(m_claims, node, &Claim::node); claim != m_claims.end()) {
            m_drawn.claim = &*claim;
            m_drawn.dialogOnTop = false;
        } else if (IsDialog(node)) {
            m_drawn.dialog = node;
            m_drawn.dialogOnTop = true;
        }
        std::vector<Node> children = node.Children();
        std::ranges::stable_sort(children, {}, [](const Node& child) { return child.Get<float>("z"); });
        for (const Node& child : children)
            Walk(child);
    }

    const Drawn& Found() const { return m_drawn; }

private:
    const std::vector<Claim>& m_claims;
    std::vector<Node> m_panels;
    Drawn m_drawn;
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
    std::vector<Claim> claims;
    for (auto& claim : ListedClaims(backMenu))
        if (claim) claims.push_back(std::move(*claim));
    DrawnSearch search(claims);
    search.Walk(Scenes::Persistent().Parent());
    const Drawn& drawn = search.Found();

    // A dialog on top keeps what lies under it where it is. Another app's screen takes the key before this app sees
    // it, and so whatever this app is busy with.
    const bool outsideApp = drawn.dialogOnTop && drawn.dialog.Has("outsideApp") && drawn.dialog.Get<bool>("outsideApp");
    if (!outsideApp && IsBackKeyIgnored()) return true;
    if (drawn.dialogOnTop) {
        PressWayOut(drawn.dialog);
        return true;
    }
    if (claims.empty()) return false;
    (drawn.claim ? *drawn.claim : claims.front()).act();
    return true;
}

/*
 * Answers questions that the tutorials share: which of them runs, whether a machine is loading or
 * ready, and where a box has room. For placement, WhollyInView filters nodes against Window,
 * Around joins their bounds, and RoomBelow or RoomAbove returns the strip that is left, all in
 * world units. ScrollIntoView works in the lists' own units and converts from world units.
 */
#include "tutorials/Tutorials.h"

#include "engine/Node.h"
#include "engine/world/Camera.h"
#include "platform/Preferences.h"
#include "shell/loading/LoadingOverlay.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/view/hud/SlotsHUD.h"

#include "tutorials/BingoTutorialOverlay.h"
#include "tutorials/DesignHomeTutorialOverlay.h"
#include "tutorials/MainLobbyTutorialOverlay.h"
#include "tutorials/PostGameTutorialOverlay.h"
#include "tutorials/SlotsTutorialOverlay.h"
#include "tutorials/SweepstakesTutorialOverlay.h"
#include "tutorials/TournamentTutorialOverlay.h"

namespace {

/// Between a box and what it must leave whole, in world units.
constexpr float roomGap = 0.15f;

// Exist is tested before isOnTutorial is read, so an overlay that has no instance counts as not
// running.
template <class... Overlays>
bool AnyRuns() {
    return ((Overlays::Exist() && Overlays::Exist()->isOnTutorial) || ...);
}

} // namespace

bool Tutorials::IsAnyRunning() {
    return AnyRuns<MainLobbyTutorialOverlay, SlotsTutorialOverlay, TournamentTutorialOverlay, BingoTutorialOverlay,
                   DesignHomeTutorialOverlay, SweepstakesTutorialOverlay, PostGameTutorialOverlay>();
}

// True for the whole run of either tutorial, not just while a toast shows.
bool Tutorials::IsHoldingToast() {
    return AnyRuns<SweepstakesTutorialOverlay, PostGameTutorialOverlay>();
}

// The keys repeat the overlays' own flag constants, so a new or renamed flag must be entered here
// as well. The value must be 1, as IsFlagSet accepts nothing else.
void Tutorials::MarkAllDone() {
    for (const char* flag :
         {"mainlobby_tutorial", "slots_tutorial_p1", "slots_tutorial_p2", "bingo_tutorial_p1", "bingo_tutorial_p2",
          "tournament_tutorial_p1", "tournament_tutorial_p2", "sweepstakes_tutorial", "designhome_tutorial",
          "register_slots_tutorial", "register_tournament_tutorial", "register_bingo_tutorial",
          "register_bingotournaments_tutorial", "register_sweepstakes_tutorial"})
        Preferences::SetInt(flag, 1);
}

bool Tutorials::IsMachineLoading() {
    // A loading layer that is already closing no longer counts, so waiting tutorials go on during
    // its fade.
    return LoadingOverlay::IsShown() && !LoadingOverlay::Exist()->IsClosing();
}

bool Tutorials::IsMachineReady() {
    return !IsMachineLoading() && SlotsGameController::IsLoaded() && SlotsHUD::IsShown();
}

/// Scrolls every list that holds the node until the node's centre is in view.
void Tutorials::ScrollIntoView(const Node& node) {
    // Climbs through all ancestors, because a list may sit inside another. Bounds are read again
    // at each level, after any inner list has been scrolled.
    for (Node list = node.Parent(); list; list = list.Parent()) {
        if (!list.Has("contentX") || !list.Get<bool>("interactive")) continue;
        const Rect item = node.WorldBounds();
        const Rect view = list.WorldBounds();
        const Vector2 centre = item.Center();
        if (centre.x >= view.min.x && centre.x <= view.max.x && centre.y >= view.min.y && centre.y <= view.max.y)
            continue;
        // Converts world distance to list units. A list 600 wide that spans 6 world units gives
        // 100, so a centre 2 units right of the middle asks for a scroll of 200. The lower bound
        // avoids dividing by zero.
        const float unitsPerWorld = list.Size().x / std::max(view.Size().x, 0.001f);
        const Vector2 offset = (centre - view.Center()) * unitsPerWorld;
        const auto within = [&](const char* position, const char* origin, const char* content, const char* length,
                                float by) {
            const float start = list.Get<float>(origin);
            // With content 900 and length 600 the range is 300, so a position of 150 moved by 200
            // stops at 300 from an origin of 0. Content shorter than the list gives 0 and stays at
            // its origin.
            const float range = std::max(0.f, list.Get<float>(content) - list.Get<float>(length));
            list.Set(position, std::clamp(list.Get<float>(position) + by, start, start + range));
        };
        within("contentX", "originX", "contentWidth", "width", offset.x);
        // The sign is turned because world y grows upwards, while contentY grows towards the foot
        // of the list.
        within("contentY", "originY", "contentHeight", "height", -offset.y);
    }
}

std::vector<Node> Tutorials::WhollyInView(const std::vector<Node>& nodes) {
    const Rect window = Window();
    // A node that ends on the window's edge is in it.
    constexpr float slack = 0.01f;
    std::vector<Node> shown;
    for (const Node& node : nodes) {
        const Rect bounds = node.WorldBounds();
        if (node && node.ActiveInHierarchy() && bounds.min.x >= window.min.x - slack &&
            bounds.max.x <= window.max.x + slack && bounds.min.y >= window.min.y - slack &&
            bounds.max.y <= window.max.y + slack)
            shown.push_back(node);
    }
    return shown;
}

Rect Tutorials::Window() {
    return {Camera::ViewportToWorld({0, 0}), Camera::ViewportToWorld({1, 1})};
}

Rect Tutorials::Around(const std::vector<Node>& nodes) {
    // Needs at least one node; RoomBelow and RoomAbove return early on an empty list.
    Rect around = nodes.front().WorldBounds();
    for (const Node& node : nodes) {
        const Rect bounds = node.WorldBounds();
        around.min = {std::min(around.min.x, bounds.min.x), std::min(around.min.y, bounds.min.y)};
        around.max = {std::max(around.max.x, bounds.max.x), std::max(around.max.y, bounds.max.y)};
    }
    return around;
}

Rect Tutorials::RoomBelow(const std::vector<Node>& nodes) {
    if (nodes.empty()) return {};
    const Rect window = Window();
    // Nodes wholly above the window can't push the room past its top edge. If the lowest node ends
    // at -2, the room's top is -2.15.
    const float lowest = std::min(window.max.y, Around(nodes).min.y);
    // Clear of the right edge, which the box's button reaches.
    return {window.min, {window.max.x - roomGap / 3, lowest - roomGap}};
}

Rect Tutorials::RoomAbove(const std::vector<Node>& nodes) {
    if (nodes.empty()) return {};
    const Rect window = Window();
    // The mirror case: nodes below the window leave the room starting just above its bottom edge.
    const float highest = std::max(window.min.y, Around(nodes).max.y);
    return {{window.min.x, highest + roomGap}, {window.max.x - roomGap / 3, window.max.y}};
}

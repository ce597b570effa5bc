#include "tutorials/Tutorials.h"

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

template <class... Overlays>
bool AnyRuns() {
    return ((Overlays::Exist() && Overlays::Exist()->isOnTutorial) || ...);
}

} // namespace

bool Tutorials::IsAnyRunning() {
    return AnyRuns<MainLobbyTutorialOverlay, SlotsTutorialOverlay, TournamentTutorialOverlay, BingoTutorialOverlay,
                   DesignHomeTutorialOverlay, SweepstakesTutorialOverlay, PostGameTutorialOverlay>();
}

bool Tutorials::IsHoldingToast() {
    return AnyRuns<SweepstakesTutorialOverlay, PostGameTutorialOverlay>();
}

void Tutorials::MarkAllDone() {
    for (const char* flag :
         {"mainlobby_tutorial", "slots_tutorial_p1", "slots_tutorial_p2", "bingo_tutorial_p1", "bingo_tutorial_p2",
          "tournament_tutorial_p1", "tournament_tutorial_p2", "sweepstakes_tutorial", "designhome_tutorial",
          "register_slots_tutorial", "register_tournament_tutorial", "register_bingo_tutorial",
          "register_bingotournaments_tutorial", "register_sweepstakes_tutorial"})
        Preferences::SetInt(flag, 1);
}

bool Tutorials::IsMachineLoading() {
    return LoadingOverlay::IsShown() && !LoadingOverlay::Exist()->IsClosing();
}

bool Tutorials::IsMachineReady() {
    return !IsMachineLoading() && SlotsGameController::IsLoaded() && SlotsHUD::IsShown();
}

#include "tutorials/Tutorials.h"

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

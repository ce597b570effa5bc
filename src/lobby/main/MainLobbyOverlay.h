#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(lobby): the rest of the class.
class MainLobbyOverlay : public BaseGameBundleOverlay<MainLobbyOverlay> {
public:
    Routine UpdateWhatsHot() { co_return; }
    Routine UpdateSlots() { co_return; }
    void OpenFromLaunch() { OpenTab("hot", ""); }
    void OpenTab(const std::string& /*tab*/, const std::string& /*innerTab*/) { Open(); }
    void OnClickSweepstakesLobby() {}
    void AdjustMenusForFeaturedSale(bool /*fromOpen*/) {}
};

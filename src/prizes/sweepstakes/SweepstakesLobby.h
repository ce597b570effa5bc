#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(prizes): the rest of the class.
class SweepstakesLobby : public BaseOverlay<SweepstakesLobby> {
public:
    void OpenTab(const std::string& /*tab*/) { Open(); }
    void AdjustAndSetupTab(const std::string& /*tab*/) {}
    void AdjustMenus() {}

private:
    bool OpensWhileClosing() const override { return true; }
};

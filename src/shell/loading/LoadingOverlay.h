#pragma once

#include "shell/bases/BaseOverlay.h"
#include "shell/support/GameMode.h"

/// Covers the screen at start-up and on every switch between the lobby and a game.
class LoadingOverlay : public BaseOverlay<LoadingOverlay> {
public:
    /// Stays until `Close` when it loops, and otherwise closes itself. Does nothing while it is already up.
    void Play(bool loop, GameMode p_mode);
    void Close() override;
    /// Fills the progress bar over that many seconds.
    Routine ProgressLoading(float duration);

private:
    void OnStart() override;
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    bool OpensWhileClosing() const override { return true; }
    Routine CloseSoon();

    std::vector<Node> cashReferences = Field("cashReferences");
    std::vector<Node> instantWinReferences = Field("instantWinReferences");
    std::vector<Node> sweepstakesReferences = Field("sweepstakesReferences");
    Node nowFeaturingAltReference{this, "nowFeaturingAltReference"};
    Image ivra{this, "ivra"};
    Sprite ivraNormal = Field("ivraNormal");
    Sprite ivraAlt = Field("ivraAlt");
    Label disclaimerText{this, "disclaimerText"};
    Animator animator{this, "animator"};
};

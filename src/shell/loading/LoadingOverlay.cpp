/*
 * Dresses the loading screen from remote settings when it starts, then opens and closes it on
 * request. `Play` starts the looping animation and, unless told to loop, a short routine that
 * closes the screen again. Closing takes the progress bar down with it, if there is one.
 * `ProgressLoading` fills that bar frame by frame but closes neither, so its caller still has to.
 */
#include "shell/loading/LoadingOverlay.h"

#include "services/engagement/EngagementManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/loading/ProgressLoadingOverlay.h"

namespace {

constexpr float selfCloseSeconds = 0.75f;

void SetAllActive(const std::vector<Node>& nodes, bool active) {
    for (const Node& node : nodes)
        node.SetActive(active);
}

} // namespace

void LoadingOverlay::OnStart() {
    using namespace RemoteSettings;
    EngagementManager::MessagingEnabled(MessagingEnabled());
    // Each of these groups needs both its own switch and its compliance switch, so turning off
    // either one hides it.
    SetAllActive(cashReferences, ShouldDisplayCash() && ShouldDisplayCashCompliance());
    ivra.SetSprite(ShouldDisplayCash() ? ivraNormal : ivraAlt);
    nowFeaturingAltReference.SetActive(ShouldDisplayNowFeaturingAlt());
    SetAllActive(sweepstakesReferences, ShouldDisplaySweepstakes() && ShouldDisplaySweepstakesCompliance());
    SetAllActive(instantWinReferences, ShouldDisplayInstantWin() && ShouldDisplayInstantWinCompliance());
    disclaimerText.SetText(LoadingDisclaimerTextGoogle());
}

void LoadingOverlay::Play(bool loop, GameMode /*p_mode*/) {
    // A screen that is already closing does not count as up, so a new switch can bring it back.
    if (IsActive() && !IsClosing()) return;
    Open();
    animator.Play("LoadingLoop");
    if (RemoteSettings::GCCollectAndUnloadUnusedAssets()) Application::UnloadUnusedAssets();
    if (!loop) StartRoutine(CloseSoon());
}

// The screen that it uncovers is not recorded here: every switch behind it lays the top bar out for its mode, which
// records that screen already.
Routine LoadingOverlay::CloseSoon() {
    co_await Seconds(selfCloseSeconds);
    Close();
}

void LoadingOverlay::Close() {
    BaseOverlay::Close();
    if (const auto progress = ProgressLoadingOverlay::Exist()) progress->Close();
}

Routine LoadingOverlay::ProgressLoading(float duration) {
    const auto progress = ProgressLoadingOverlay::Instance();
    progress->Open();
    // The bar may be gone after any wait, so it is tested again before each use. The test on
    // `duration` guards the division below, and a duration of 0 goes straight to the full bar.
    for (float elapsed = 0; elapsed <= duration && duration > 0 && progress; elapsed += Time::Delta()) {
        progress->SetProgress(elapsed / duration, "");
        co_await NextFrame();
    }
    // The last pass of the loop usually stops short of 1, so the full width is set separately.
    if (progress) progress->SetProgress(1, "");
}

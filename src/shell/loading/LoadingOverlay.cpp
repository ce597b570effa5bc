#include "shell/loading/LoadingOverlay.h"

#include "shell/loading/ProgressLoadingOverlay.h"

namespace {

constexpr float selfCloseSeconds = 0.75f;

} // namespace

void LoadingOverlay::OnStart() {
    // TODO(services): apply the remote switches.
}

void LoadingOverlay::Play(bool loop, GameMode /*p_mode*/) {
    if (IsActive() && !IsClosing()) return;
    Open();
    animator.Play("LoadingLoop");
    // TODO(services): Application::UnloadUnusedAssets under its remote switch.
    if (!loop) StartRoutine(CloseSoon());
}

Routine LoadingOverlay::CloseSoon() {
    co_await Seconds(selfCloseSeconds);
    Close();
    // TODO(events): Record_Player_Track.
}

void LoadingOverlay::Close() {
    BaseOverlay::Close();
    if (const auto progress = ProgressLoadingOverlay::Exist()) progress->Close();
}

Routine LoadingOverlay::ProgressLoading(float duration) {
    const auto progress = ProgressLoadingOverlay::Instance();
    progress->Open();
    for (float elapsed = 0; elapsed <= duration && duration > 0 && progress; elapsed += Time::Delta()) {
        progress->SetProgress(elapsed / duration, "");
        co_await NextFrame();
    }
    if (progress) progress->SetProgress(1, "");
}

/*
 * Keeps the spinner open while at least one tracked action runs. Opening with an action raises the
 * tracking flag and hands the action to a separate manager. That manager counts the running
 * actions, and the last one to end clears the flag and closes the spinner.
 */
#include "shell/loading/LoadingIndicatorOverlay.h"

#include "shell/bases/MonoManager.h"

namespace {

/// Owns the actions, since the spinner's own routines end with its fades.
class SpinnerActions : public MonoManager<SpinnerActions> {
public:
    Routine Track(Routine action) {
        ++m_running;
        co_await action;
        // With two actions running, the first to end lowers the count to 1 and leaves the spinner
        // to the second.
        if (--m_running > 0) co_return;
        LoadingIndicatorOverlay::IsTrackingAction = false;
        if (const auto spinner = LoadingIndicatorOverlay::Exist(); spinner && !spinner->IsClosing()) spinner->Close();
    }

private:
    // An action stopped midway never reaches the reset in `Track`, so the flag is cleared here
    // too.
    void OnDestroy() override { LoadingIndicatorOverlay::IsTrackingAction = false; }

    int m_running = 0;
};

} // namespace

void LoadingIndicatorOverlay::Close() {
    IsTrackingAction = false;
    BaseGameBundleOverlay::Close();
}

RoutineHandle LoadingIndicatorOverlay::OpenWithAction(Routine action) {
    IsTrackingAction = true;
    Open();
    SpinnerActions::Create();
    const auto actions = SpinnerActions::Instance();
    return actions->StartRoutine(actions->Track(std::move(action)));
}

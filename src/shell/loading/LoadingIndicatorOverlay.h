#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

/// The spinner that blocks the screen while the player waits.
class LoadingIndicatorOverlay : public BaseGameBundleOverlay<LoadingIndicatorOverlay> {
public:
    /// While this is set, other code that would close the spinner leaves it open.
    static inline bool IsTrackingAction = false;

    void Close() override;

    /// Keeps the spinner up until this action and any others have ended. The action does not belong to the spinner:
    /// it runs to its end whatever closes it, and only a reload stops it. It may also outlive its caller.
    RoutineHandle OpenWithAction(Routine action);

private:
    bool OpensWhileClosing() const override { return true; }
};

/*
 * Holds a callback until OnSpin runs it, either from the button or, if the loader asks for it,
 * after a delay.
 */
#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"
#include "shell/startup/GameLoader.h"

/// Waits for a tap before free spins begin.
class FreeSpinConfirmOverlay : public BaseGameBundleOverlay<FreeSpinConfirmOverlay> {
public:
    void Open(Action p_callback, float /*p_delay*/ = 0) {
        BaseGameBundleOverlay::Open();
        m_callback = std::move(p_callback);
        if (const auto loader = GameLoader::Instance(); loader->isAutoClose)
            Invoke("OnSpin", static_cast<float>(loader->delayClose), [this] { OnSpin(); });
    }

    void OnSpin() {
        Call(Take(m_callback));
        // After a tap the delayed call may still be waiting, and would run OnSpin a second time.
        CancelInvoke();
        Close();
    }

private:
    Button spinButton{this, "spinButton", &FreeSpinConfirmOverlay::OnSpin};
    Action m_callback;
};

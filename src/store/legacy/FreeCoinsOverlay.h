#pragma once

#include "engine/Widgets.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// A notice of free coins. Whoever opens it fills in its texts.
class FreeCoinsOverlay : public BaseGameBundleOverlay<FreeCoinsOverlay> {
public:
    void Close() override {
        BaseGameBundleOverlay::Close();
        Call(Take(callback));
    }

    Label m_totalCoinstxt{this, "m_totalCoinstxt"};
    Label m_baseCoinstxt{this, "m_baseCoinstxt"};
    Label m_shopMultipliertxt{this, "m_shopMultipliertxt"};
    Label m_SpecialMultipliertxt{this, "m_SpecialMultipliertxt"};
    Action callback;

private:
    Button closeButton{this, "closeButton", &FreeCoinsOverlay::Close};
};

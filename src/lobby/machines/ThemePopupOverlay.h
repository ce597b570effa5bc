#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"
#include "slots/engine/Theme.h"

/// Announces the machine that a new level has unlocked, and offers to go there.
class ThemePopupOverlay : public BaseGameBundleOverlay<ThemePopupOverlay> {
public:
    /// Closes instead when the player's level brings no machine that they lack.
    void Open() override;
    void Close() override;
    void OnTapTheme();

private:
    void FadeOut() override { OnClose(); }

    Image m_themeImage{this, "m_themeImage"};
    Label machineName{this, "machineName"};
    Button m_Play{this, "m_Play", &ThemePopupOverlay::OnTapTheme};
    Button closeButton{this, "closeButton", &ThemePopupOverlay::Close};

    Theme m_theme;
};

#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(profile): the rest of the class.
class SettingsOverlay : public BaseGameBundleOverlay<SettingsOverlay> {
public:
    void LoadCurrentSettings() {}
    void OnClickClose() { Close(); }
};

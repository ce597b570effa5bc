#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(meta): the rest of the class.
class DesignHomeOverlay : public BaseGameBundleOverlay<DesignHomeOverlay> {
public:
    void OnTapBackButton() {}
    void OnClickCloseInfo() {}
    Node DecorateFooter() const { return {}; }
    Node InfoScreen() const { return {}; }
    Node DesignHomeInfo() const { return {}; }
    Node FurnitureInfo() const { return {}; }
    Node RewardScreen() const { return {}; }
};

#pragma once

#include "shell/bases/ScreenBase.h"

/// The picture behind the lobby.
class BGOverlay : public BaseCanvas<BGOverlay> {
public:
    void Open() override;

private:
    Image background{this, "background"};
    std::vector<Sprite> backgrounds = Field("backgrounds");
};

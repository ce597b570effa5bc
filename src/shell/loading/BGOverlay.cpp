#include "shell/loading/BGOverlay.h"

void BGOverlay::Open() {
    const int index = 0; // TODO(services): RemoteSettings::LobbyBackgroundIndex.
    if (index != 0) background.SetSprite(backgrounds[std::clamp(index, 0, static_cast<int>(backgrounds.size()) - 1)]);
    ScreenBase::Open();
}

/*
 * Sets the lobby picture from a remote index before opening, where 0 keeps the sprite it has.
 */
#include "shell/loading/BGOverlay.h"

#include "services/settings/RemoteSettings.h"

void BGOverlay::Open() {
    const int index = RemoteSettings::LobbyBackgroundIndex();
    if (index != 0) background.SetSprite(backgrounds[std::clamp(index, 0, static_cast<int>(backgrounds.size()) - 1)]);
    ScreenBase::Open();
}

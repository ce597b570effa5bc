/*
 * Shows the two ad widgets without the game flow around them. Place hangs a new widget on an
 * overlay in the persistent scene, and each screen then calls the one method that brings it to the
 * wanted state.
 */
#include "engine/world/Scenes.h"
#include "store/ads/AdButton.h"
#include "store/ads/AdPrompt.h"
#include "tools/gallery/Gallery.h"

namespace {

/// In the middle of the window, over the lobby.
template <class Widget>
Weak<Widget> Place() {
    const Weak<Widget> widget = Instantiate<Widget>(RequireTemplate("Overlay").Instantiate(Scenes::Persistent()));
    widget->GetNode().SetLocalPosition({});
    return widget;
}

} // namespace

GALLERY_SCREEN(AdButton) {
    Place<AdButton>()->CheckIfCanShowAd();
}

GALLERY_SCREEN(AdButton_Watched) {
    Place<AdButton>()->OpenMultiplier();
}

GALLERY_SCREEN(AdPrompt) {
    Place<AdPrompt>()->CheckIfCanShowAd();
}

#include "engine/Sprite.h"
#include "slots/engine/Theme.h"

// TODO(bundles): the real tiles.
Sprite Theme::ToThemeSprite() const {
    return Sprite::Named("icons/slots");
}

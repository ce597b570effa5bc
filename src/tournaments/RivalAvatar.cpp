/*
 * Shows a player's picture, putting the default one back and stopping the old download when the
 * url changes, so that a late picture cannot land on another player.
 */
#include "tournaments/RivalAvatar.h"

#include "shell/assets/SpriteStorage.h"

void RivalAvatar::Show(const std::string& url) {
    if (url != playerPhoto) {
        playerPhoto = url;
        download.Stop();
        picture.SetSprite(defaultAvatar);
    }
    if (IsActive()) GetAvatar();
}

void RivalAvatar::GetAvatar() {
    // A sprite other than the default means the picture has already arrived.
    if (playerPhoto.empty() || download || picture.GetSprite() != defaultAvatar) return;
    download =
        StartRoutine(SpriteStorage::Instance()->GetSpriteRoutine(playerPhoto, Guard([this](const Sprite& sprite) {
                                                                     if (sprite) picture.SetSprite(sprite);
                                                                 })));
}

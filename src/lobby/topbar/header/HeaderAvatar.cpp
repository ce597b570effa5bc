/*
 * Shows the player's picture, downloaded or built in, and the ring around it.
 */
#include "lobby/topbar/header/HeaderAvatar.h"

#include "player/PlayerDataManager.h"
#include "shell/assets/SpriteStorage.h"

void HeaderAvatar::ShowPicture(const std::string& url) {
    // Stored before the request, since the callback compares against it. An empty address is
    // stored too, which makes a download still under way count as outdated.
    m_url = url;
    if (url.empty()) return m_avatarImage.SetSprite(m_defaultAvatar);
    SpriteStorage::Instance()->GetSprite(url, Guard([this, url](const Sprite& picture) {
                                             // A slow download must not replace the player's later choice.
                                             if (url == m_url)
                                                 m_avatarImage.SetSprite(picture ? picture : m_defaultAvatar);
                                         }));
}

void HeaderAvatar::RefreshRing() {
    m_avatarRing.SetSprite(PlayerDataManager::Instance()->GetVIPAvatarRing());
}

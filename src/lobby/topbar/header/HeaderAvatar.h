#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// The player's picture, in the ring of their VIP metal.
class HeaderAvatar : public Component {
public:
    /// Shows the built-in picture when there is no address or the download fails.
    void ShowPicture(const std::string& url);
    void RefreshRing();

private:
    Image m_avatarImage{this, "m_avatarImage"};
    Image m_avatarRing{this, "m_avatarRing"};
    Sprite m_defaultAvatar = m_avatarImage.GetSprite();
    std::string m_url;
};

#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// Slides in now and then to announce a jackpot winner. The winners are invented, so the app must never open it.
class JackpotSideOverlay : public BaseGameBundleOverlay<JackpotSideOverlay> {
public:
    void Open(const std::string& p_jackpotType);
    void OpenPanel();
    void ClosePanel();
    void RandomizeFakeBanner();
    void RandomAvatarCallback(const TarvelClient::TarvelCallbackReturn& p_ret);

private:
    void SlideTo(const Node& place);

    Node m_panel{this, "m_panel"};
    Node m_openPosition{this, "m_openPosition"};
    Node m_closePosition{this, "m_closePosition"};
    Image m_avatarImage{this, "m_avatarImage"};
    Label m_name{this, "m_name"};
    float minTime = Field("minTime");
    float maxTime = Field("maxTime");
    Sprite defaultAvatar = m_avatarImage.GetSprite();
};

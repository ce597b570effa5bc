/*
 * Declares a leaderboard row that LeaderboardsOverlay instantiates from its template and fills
 * through one call of Init.
 */
#pragma once

#include "engine/Widgets.h"

/// A row of a leaderboard; the first three wear medals.
class LeaderboardItem : public Component {
public:
    void Init(int p_rank, const std::string& p_url, const std::string& p_name, const std::string& p_value);

private:
    Label m_rankText{this, "m_rankText"};
    Image m_avatarImage{this, "m_avatarImage"};
    Label m_nameText{this, "m_nameText"};
    Label m_valueText{this, "m_valueText"};
    // Carries the medal, and is hidden for a rank outside 1 to 3.
    Image m_backgroundImage{this, "m_backgroundImage"};
    const Sprite m_goldSprite = Field("m_goldSprite");
    const Sprite m_silverSprite = Field("m_silverSprite");
    const Sprite m_bronzeSprite = Field("m_bronzeSprite");
};

#pragma once

#include "engine/Widgets.h"
#include "tournaments/RivalAvatar.h"
#include "tournaments/TournamentPlayerData.h"

/// One player on the panel beside the reels.
class SlotsTournamentRanking : public Component {
public:
    void UpdateData(const TournamentPlayerData& _data);
    void InitializeEmpty();
    void UpdatePointsAndRank(const TournamentPlayerData& _data);
    /// "- Points" where the score cannot be read.
    void SetPointsText(const Count<uint64_t>& score);

private:
    Weak<RivalAvatar> m_avatar = Field("m_avatar");
    Label m_pointsText{this, "m_pointsText"};
    Label m_rankingText{this, "m_rankingText"};
    Label m_name{this, "m_name"};
};

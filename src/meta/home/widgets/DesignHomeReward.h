#pragma once

#include "backend/models/RewardModels.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "meta/home/Furniture.h"

/// The host's verdict on a submitted room, then the furniture that it won, then its coins.
class DesignHomeReward : public Component {
public:
    static std::string CommentOn(int furnitureCount, int highestSame, FurnitureType style);

    void Open(uint64_t p_coinsReward, const std::vector<AWSResponseModels::VirtualRewardDataModel>& p_rewards,
              int p_furnitureCount, int p_highestSame, FurnitureType p_type);
    void OnTapAnywhere();
    /// Hands the coins to the reward popup, which credits them.
    void Close();

private:
    Label m_ivraComment{this, "m_ivraComment"};
    Node m_secondScreen{this, "m_secondScreen"};
    std::vector<Image> m_furniture = Field("m_furniture");
    Button anywhere{this, "anywhere", &DesignHomeReward::OnTapAnywhere};
    bool m_hasSecondScreen = false;
    bool eventThemeComplete = false;
    uint64_t designHomeCoinReward = 0;
};

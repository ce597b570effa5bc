#pragma once

#include "backend/models/LevelUpModels.h"
#include "shell/bases/BaseOverlay.h"

/// Presents one level-up, and on closing whatever came with it: a gift, a booster, a tier, a machine.
/// It stays active, though invisible, until the last of those has been opened.
class LevelUpOverlay : public BaseOverlay<LevelUpOverlay> {
public:
    using Reward = AWSResponseModels::LevelUpRewardDataModel;
    using Boosters = AWSResponseModels::LevelUpRewardBoosterDataModel;
    using MysteryGift = AWSResponseModels::MysteryGiftDataModel;

    /// Shows the level's reward if the wallet will take it. While another level-up is being shown, this one waits its
    /// turn.
    void Open(Reward p_levelUpData, std::optional<Boosters> p_levelUpBoosterData,
              std::optional<MysteryGift> p_mysteryGiftData);
    /// Pays the level's reward and starts the chain of popups, once.
    void Close() override;

    void OnClaimLevelupReward();
    void OnClickAd();
    void OnClickOffer();

private:
    using BaseOverlay::Open;

    void ShowReward();
    /// Or says that it is pending.
    bool PayReward();
    void OfferDouble();
    static void OnAdEnded(Weak<LevelUpOverlay> popup, bool success);
    static void OnAdValidated(Weak<LevelUpOverlay> popup, const Json& reply);

    Routine CloseRoutine();
    Routine Vanish();

    Label m_levelText{this, "m_levelText"};
    Label m_rewardTitleText{this, "m_rewardTitleText"};
    Label m_prizeText{this, "m_prizeText"};
    Label m_diamondText{this, "m_diamondText"};
    Image m_tierImage{this, "m_tierImage"};
    Button m_adBtn{this, "m_adBtn", &LevelUpOverlay::OnClickAd};
    Button m_collectBtn{this, "m_collectBtn", &LevelUpOverlay::OnClaimLevelupReward};
    Button m_specialOfferButton{this, "m_specialOfferButton", &LevelUpOverlay::OnClickOffer};

    Reward levelUpData;
    std::optional<Boosters> levelUpBoosterData;
    std::optional<MysteryGift> mysteryGiftData;
    /// What shows of the reward, its double included: nothing of one that the wallet refuses.
    int64_t m_coinPrize = 0;
    int64_t m_diamondPrize = 0;
    /// Whether the wallet will take the level's reward, and whether it has.
    bool m_rewardShown = false;
    bool m_rewardPaid = false;
    RoutineHandle m_closeRoutine;
};

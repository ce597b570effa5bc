#pragma once

#include "prizes/PrizeDataModel.h"
#include "services/links/DeepLinkManager.h"

/// One claim of a promo code, from its request to the end of the offer to double it. Its callbacks keep it alive.
class PromoClaim : public std::enable_shared_from_this<PromoClaim> {
public:
    PromoClaim(std::string promo, bool doubleable, bool silent)
        : m_promo(std::move(promo)), m_doubleable(doubleable), m_silent(silent) {}

    void Send(DeepLinkManager::PromoCallback callback);

private:
    void OnReply(const Json& reply, const DeepLinkManager::PromoCallback& callback);
    void GivePromoCodeReward(const PrizeDataModel& reward);
    static Routine DoublePromoRewardPrompt(std::shared_ptr<PromoClaim> claim);
    void OnAdEnded(bool success);
    void OnValidated(const Json& reply);

    std::string m_promo;
    bool m_doubleable;
    bool m_silent;
    /// The golden tickets held when the claim was sent.
    int m_ticketsHeld = 0;
    PrizeDataModel m_reward;
    int m_rewardId = 0;
};

#pragma once

#include "prizes/PrizeDataModel.h"
#include "shell/bases/BaseOverlay.h"

#include <deque>

class PrizingDisplay;

/// Shows a prize, and on the player's tap credits its entries, coins, diamonds, points and golden tickets and starts
/// its free spins. Cash and the other items are the caller's to credit. Rewards that come together take turns.
class RewardOverlay : public BaseOverlay<RewardOverlay> {
public:
    using RewardId = int;
    static constexpr RewardId noReward = 0;

    RewardOverlay();

    /// `ticketsHeldBefore`: the golden tickets held when the reward was asked for, when that was before now. A reward
    /// that the wallet would refuse is not shown, and one that it refuses at the claim is not paid: the player reads
    /// that it is pending, and then `_onPending` runs in place of `_onOkay` (by default, `_onOkay` itself).
    RewardId Open(const PrizeDataModel& _reward, const std::string& _claimText, const std::string& _rewardText,
                  Action _onOkay = {}, std::optional<int> ticketsHeldBefore = {}, Action _onPending = {});
    /// Swaps the prize of a reward that is still unclaimed. False when it is too late, or the wallet would refuse it.
    bool Replace(RewardId id, const PrizeDataModel& reward);
    /// What is unclaimed is credited all the same, since the backend has already paid it.
    void Close() override;

    void OnClickOkay();
    Vector2 GetConfirmButtonPosition() const { return claimBtn.Position(); }

private:
    struct Unclaimed {
        RewardId id = 0;
        PrizeDataModel reward;
        std::string claimText;
        std::string rewardText;
        Action onOkay;
        Action onPending;
        /// A refresh of the bingo lists may bring the reward's golden tickets before the player claims them.
        int ticketsHeldBefore = 0;
    };

    void OnClose() override;
    void ShowFirst();
    Unclaimed TakeFirst();
    /// Pays it whole, or says that it is pending and runs `afterPending` once that has been read: whether it paid.
    bool Pay(const Unclaimed& claimed, Action afterPending);

    Button claimBtn{this, "claimBtn", &RewardOverlay::OnClickOkay};
    Label claimText{this, "claimBtn"};
    Label rewardText{this, "rewardText"};
    Weak<PrizingDisplay> rewardDisplay = Field("rewardDisplay");
    std::deque<Unclaimed> m_unclaimed;
};

#pragma once

#include "core/Action.h"
#include "prizes/PrizeDataModel.h"

/// One cash prize on its way to being claimed or converted. It outlives the prompt, so that a conversion which the
/// backend confirms is paid whatever became of the screen, and it answers its caller once.
class CashClaim : public std::enable_shared_from_this<CashClaim> {
public:
    enum class ResultState {
        InProgress,
        CashToVIP,
        CashToCoin,
        CashClaimed,
        VIPClaimed,
        GTClaimed,
        CoinClaimed,
        Cancelled,
        Error
    };
    enum class Option { Cash, VIP, GoldenTickets, Coins };
    /// How the claim ended, and what the player holds in place of the cash once it was swapped: what the wallet took
    /// of the backend's conversion, none of one that it refused.
    using Callback = std::function<void(ResultState, const PrizeDataModel& taken)>;

    struct Offer {
        int cur1 = 0;
        int64_t cur3 = 0;
        std::optional<Cur10DataModel> vip;
        int cur7 = -1;
        std::string prizeId;
    };

    CashClaim(Offer offer, Callback onComplete) : offer(std::move(offer)), onComplete(std::move(onComplete)) {}

    bool CanTake(Option option) const { return !offer.prizeId.empty() && (option != Option::VIP || offer.vip); }
    std::string WebFormAddress(bool reclaim) const;

    // Each of these leads to a popup, which answers the caller when the player is done with it.

    void Refuse(Option option);
    void CompleteWebForm();
    void Convert(Option option, Action onReplied);

    /// Answers the caller now, unless such a popup will.
    void Abandon();

    const Offer offer;
    ResultState currentState = ResultState::InProgress;

private:
    struct CashPrizeConvertResponseModel;

    /// `ticketsHeld`: the golden tickets held when the conversion was asked for.
    void OnConverted(Option option, const Json& reply, int ticketsHeld);
    void PayVIP(const CashPrizeConvertResponseModel& reply);
    void PayGoldenTickets(const CashPrizeConvertResponseModel& reply, int ticketsHeld);
    void PayCoins(const CashPrizeConvertResponseModel& reply);
    /// Gives the action that tells the caller.
    Action Settle(ResultState state, PrizeDataModel taken = {});

    Callback onComplete;
};

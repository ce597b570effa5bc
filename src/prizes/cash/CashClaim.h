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
        Amount<int> cur1;
        Amount<int64_t> cur3;
        std::optional<Cur10DataModel> vip;
        Amount<int> cur7;
        std::string prizeId;

        /// The cash and each swap for it, none where the reply spoilt it or gave less than nothing: such a prize
        /// cannot be claimed, and such a swap is not offered.
        std::optional<int> Dollars() const { return AtLeastNothing(cur1); }
        std::optional<int64_t> Coins() const { return AtLeastNothing(cur3); }
        std::optional<int> Tickets() const {
            const std::optional<int> tickets = cur7.Number();
            return tickets > 0 ? tickets : std::nullopt;
        }

    private:
        template <typename Integer>
        static std::optional<Integer> AtLeastNothing(const Amount<Integer>& amount) {
            const std::optional<Integer> number = amount.Number();
            return number >= 0 ? number : std::nullopt;
        }
    };

    CashClaim(Offer offer, Callback onComplete) : offer(std::move(offer)), onComplete(std::move(onComplete)) {}

    bool CanTake(Option option) const;
    std::string WebFormAddress(bool reclaim) const;

    // Each of these leads to a popup, which answers the caller when the player is done with it.

    void Refuse(Option option);
    /// Of a prize whose cash cannot be read: it waits for the player, who reads that it is pending.
    void Withhold();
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

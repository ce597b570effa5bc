#pragma once

#include "prizes/PrizeDataModel.h"
#include "shell/bases/BaseOverlay.h"

// TODO(prizes): the rest of the class.
class ClaimCashPromptOverlay : public BaseOverlay<ClaimCashPromptOverlay> {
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
    using BaseOverlay::Open;
    void Open(int /*cashPrize*/, int64_t /*coinPrize*/, const std::optional<Cur10DataModel>& /*vipPrize*/,
              int /*goldenTicketPrize*/, const std::string& /*_prizeId*/,
              std::function<void(ResultState)> _onComplete) {
        Call(_onComplete, ResultState::Cancelled);
    }
    void OpenForReclaim(const auto&... arguments) { Open(arguments...); }
};

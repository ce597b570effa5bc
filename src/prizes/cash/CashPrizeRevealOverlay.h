#pragma once

#include "prizes/PrizeDataModel.h"
#include "shell/bases/BaseOverlay.h"

// TODO(prizes): the rest of the class.
class CashPrizeRevealOverlay : public BaseOverlay<CashPrizeRevealOverlay> {
public:
    void OpenMinigameReveal(int /*p_value*/) {}
    void OpenJackpotReveal(int /*p_value*/, Action p_onComplete) { Call(p_onComplete); }
    void OpenJackpotVIPReveal(const Cur10DataModel& /*cur10*/, Action p_onComplete) { Call(p_onComplete); }
    void OpenJackpotGoldenTicketReveal(int /*value*/, Action p_onComplete) { Call(p_onComplete); }
};

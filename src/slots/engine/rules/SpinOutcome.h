#pragma once

#include "backend/models/SpinModels.h"
#include "slots/engine/rules/ReelWindow.h"

/// A successful spin reply, checked so that presenting it cannot fail.
struct SpinOutcome {
    AWSResponseModels::SpinDataModel data;
    std::optional<AWSResponseModels::JackpotInstantWinDataModel> jackpotData;
    ReelWindow window;
    /// The window after a wild conversion.
    std::optional<ReelWindow> converted;
    /// Golden tickets held when the spin was asked for: a refresh of the lists after that may bring its jackpot's.
    int ticketsHeldBefore = 0;

    /// Nothing for a refusal, or for a reply whose reels cannot be shown.
    static std::optional<SpinOutcome> Read(const Json& reply);
};

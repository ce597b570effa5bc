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

    /// Nothing for a refusal, or for a reply whose reels cannot be shown.
    static std::optional<SpinOutcome> Read(const Json& reply);
};

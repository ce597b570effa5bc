#pragma once

#include "core/Model.h"

namespace sandbox {

/// Whatever entries a player earns go into every open sweepstakes.
struct SweepstakesEntries {
    static constexpr auto storedAs = "sweepstakesEntries";

    struct Stake {
        /// Which drawing of its series the entries are for.
        int64_t round = 0;
        int entries = 0;
        JSON_FIELDS(round, entries)
    };

    /// By short code.
    std::map<std::string, Stake> stakes;
    JSON_FIELDS(stakes)
};

} // namespace sandbox

#pragma once

#include "core/Action.h"

#include <cstdint>
#include <string>

/// What a reply pays. It goes to the wallet as soon as the reply comes, whichever screen asked and whether or not that
/// screen is still open, and a screen shows only a payment that the wallet took: of one that it refused nothing shows
/// and nothing flies, and the player reads that it is pending.
struct Payment {
    int64_t coins = 0;
    int64_t diamonds = 0;
    int64_t tickets = 0;
    /// The golden tickets held when they were asked for, since a refresh of the lists may have brought them since.
    int ticketsHeldBefore = 0;

    /// What the screen that asked says of a payment that did not come.
    struct Pending {
        std::string title;
        std::string message;
    };

    /// Pays it, then runs `show` if the wallet took it all; else says that it is pending, and runs `afterPending`
    /// once the player has read that. Whether it was taken.
    bool Pay(const Pending& pending, const Action& show, Action afterPending = {}) const;
};

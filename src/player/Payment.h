#pragma once

#include "core/Action.h"
#include "core/Amount.h"

#include <cstdint>
#include <span>
#include <string>

struct PrizeDataModel;

/// What a reply pays. A screen shows only a payment that the wallet takes whole: of one that it refuses nothing shows
/// and nothing flies, and the player reads that it is pending. A screen that pays as the reply comes uses `Pay`; one
/// that pays on its player's tap, or once its show is over, asks `Offer` first and then pays with `Pay` and the same
/// words, since what another reply paid in between may have left it no room. An amount that the reply spoilt
/// (`Amount`) spoils all of it.
struct Payment {
    Amount<int64_t> coins;
    Amount<int64_t> diamonds;
    Amount<int64_t> tickets;
    /// The golden tickets held when they were asked for, since a refresh of the lists may have brought them since.
    int ticketsHeldBefore = 0;

    /// What the screen that asked says of a payment that did not come.
    struct Pending {
        std::string title;
        std::string message;
    };

    /// A prize's coins, diamonds and golden tickets.
    static Payment Of(const PrizeDataModel& prize);
    /// Those of all of one reply's prizes, as its parts.
    static Payment Of(std::span<const PrizeDataModel> prizes);

    /// Another part of the same reply. One that is spoilt or below zero, or a sum past what an amount holds, spoils the
    /// whole: summed, it could hide in the others.
    Payment& Add(const Payment& part);
    /// Whether an amount of it could not be read, or is below zero: nothing of it is paid, and nothing of it shows.
    bool Spoilt() const;
    /// Whether the wallet would take all of it now.
    bool Fits() const;
    /// Pays it, then runs `show` if the wallet took it all; else says that it is pending, and runs `afterPending`
    /// once the player has read that. Whether it was taken.
    bool Pay(const Pending& pending, const Action& show, Action afterPending = {}) const;
    /// As `Pay`, but pays nothing: the screen that `show` opens pays.
    bool Offer(const Pending& pending, const Action& show, Action afterPending = {}) const;
};

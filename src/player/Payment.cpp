/*
 * Adds up what prizes pay and hands it to the player's wallet and the bingo cards, whole or not at
 * all. `Fits` asks both managers before either is changed. `Offer` turns a refusal into a log line
 * and a prompt, and `Pay` is an `Offer` whose callback credits first and then runs the screen's
 * own.
 */
#include "player/Payment.h"

#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "prizes/PrizeDataModel.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Tarvel.h"

#include <algorithm>
#include <array>

// Each item of the ticket type counts as one, whatever else it carries: three such items make 3
// tickets.
Payment Payment::Of(const PrizeDataModel& prize) {
    return {.coins = prize.cur3,
            .diamonds = prize.cur4,
            .tickets = std::ranges::count(prize.Items(), "BINGO_P_CARD", &Cur10DataModel::type)};
}

Payment Payment::Of(std::span<const PrizeDataModel> prizes) {
    Payment sum;
    for (const PrizeDataModel& prize : prizes)
        sum.Add(Of(prize));
    return sum;
}

// Leaves `ticketsHeldBefore` alone, as does `Of`, so it stays 0 until the caller sets it.
Payment& Payment::Add(const Payment& part) {
    const auto add = [](Amount<int64_t>& sum, const Amount<int64_t>& amount) { sum = Together(sum, amount); };
    add(coins, part.coins);
    add(diamonds, part.diamonds);
    add(tickets, part.tickets);
    return *this;
}

bool Payment::Spoilt() const {
    return std::ranges::any_of(std::array{coins, diamonds, tickets},
                               [](const Amount<int64_t>& amount) { return amount.Spoilt(); });
}

bool Payment::Fits() const {
    return PlayerDataManager::Instance()->CanCredit(coins, diamonds) &&
           BingoDataManager::Instance()->CanCreditCards(tickets);
}

bool Payment::Pay(const Pending& pending, const Action& show, Action afterPending) const {
    // Whole or not at all: a reply that spoils one currency is not trusted with the others.
    const bool taken = Offer(
        pending,
        [this, &show] {
            // `Offer` runs this before it returns, so the captured reference to `show` still
            // holds, and `Fits` has just agreed to both credits.
            PlayerDataManager::Instance()->Credit(coins, diamonds);
            // An amount without a number counts as 1 here and so still reaches `CreditCards`; a
            // plain 0 skips the call.
            if (tickets.Number().value_or(1) > 0) BingoDataManager::Instance()->CreditCards(tickets, ticketsHeldBefore);
            Call(show);
        },
        std::move(afterPending));
    return taken;
}

// When the payment fits, `afterPending` is dropped without being run.
bool Payment::Offer(const Pending& pending, const Action& show, Action afterPending) const {
    if (!Fits()) {
        Tarvel::Log(Format("Payment||Offer: refused a payment of {0} coins, {1} diamonds and {2} golden tickets",
                           ForLog(coins), ForLog(diamonds), ForLog(tickets)),
                    "WARN", "red", true);
        PromptOverlay::Instance()->Open(pending.title, pending.message, std::move(afterPending));
        return false;
    }
    Call(show);
    return true;
}

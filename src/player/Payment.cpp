#include "player/Payment.h"

#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Tarvel.h"

bool Payment::Fits() const {
    return PlayerDataManager::Instance()->CanCredit(coins, diamonds) &&
           BingoDataManager::Instance()->CanCreditCards(tickets);
}

bool Payment::Pay(const Pending& pending, const Action& show, Action afterPending) const {
    // Whole or not at all: a reply that spoils one currency is not trusted with the others.
    const bool taken = Offer(
        pending,
        [this, &show] {
            PlayerDataManager::Instance()->Credit(coins, diamonds);
            if (tickets.Spoilt() || tickets > 0) BingoDataManager::Instance()->CreditCards(tickets, ticketsHeldBefore);
            Call(show);
        },
        std::move(afterPending));
    return taken;
}

bool Payment::Offer(const Pending& pending, const Action& show, Action afterPending) const {
    if (!Fits()) {
        Tarvel::Log(Format("Payment||Offer: refused a payment of {0} coins, {1} diamonds and {2} golden tickets", coins,
                           diamonds, tickets),
                    "WARN", "red", true);
        PromptOverlay::Instance()->Open(pending.title, pending.message, std::move(afterPending));
        return false;
    }
    Call(show);
    return true;
}

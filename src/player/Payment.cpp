#include "player/Payment.h"

#include "bingo/BingoDataManager.h"
#include "player/PlayerDataManager.h"
#include "shell/popups/PromptOverlay.h"

namespace {

bool TakeTickets(int64_t tickets, int heldBefore) {
    if (tickets == 0) return true;
    const auto bingo = BingoDataManager::Instance();
    if (bingo->CreditCards(tickets, heldBefore) > 0) return true;
    // None added: refused, or a refresh of the lists has already brought them all.
    return tickets > 0 && bingo->NumberOfPrizeRoundCards() - static_cast<int64_t>(heldBefore) >= tickets;
}

} // namespace

bool Payment::Pay(const Pending& pending, const Action& show, Action afterPending) const {
    // Whole or not at all: a reply that spoils one currency is not trusted with the others.
    const bool taken =
        PlayerDataManager::Instance()->Credit(coins, diamonds) && TakeTickets(tickets, ticketsHeldBefore);
    if (taken)
        Call(show);
    else
        PromptOverlay::Instance()->Open(pending.title, pending.message, std::move(afterPending));
    return taken;
}

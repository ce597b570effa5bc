/*
 * Sells golden tickets for diamonds and keeps the ticket tab's price and balances up to date. A
 * tap finds the ticket among the "cards" products, checks its price and the diamonds held, and
 * runs BuyTicket behind the loading indicator. BuyTicket posts the purchase, shows the reward or
 * an error, and then calls back to unlock the button and refresh the balances.
 */
#include "backend/AWSController.h"
#include "backend/models/BaseModels.h"
#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "store/IAPManager.h"
#include "store/shop/ShopOverlay.h"

namespace {

// The field is passed as a pointer to member, so one search serves both title and subcategory. The
// first match wins.
std::optional<IAPDataModel> FindCard(std::string IAPDataModel::* field, std::string_view value) {
    for (const IAPDataModel& card : IAPManager::Instance()->GetProductsFromCategory("cards"))
        if (card.*field == value) return card;
    return std::nullopt;
}

void Refuse(const std::string& message) {
    PromptOverlay::Instance()->Open("Golden Ticket Purchase", message);
}

// The ticket is taken by value, since the routine goes on after the caller's own copy is gone.
Routine BuyTicket(IAPDataModel ticket, Action onDone) {
    const auto player = PlayerDataManager::Instance();
    // Counted before the request, so the reward overlay is given the number held before this
    // purchase.
    const int ticketsHeld = BingoDataManager::Instance()->NumberOfPrizeRoundCards();
    bool isBought = false;
    co_await AWSController::Instance()->SignedPostAsync(
        FormatPath("purchase/{0}/{1}", player->PlayerId(), ticket.id), "",
        [&](const Json& reply) { isBought = AWSResponseModels::Succeeded(reply); });

    // Diamonds are taken from the local balance only after the server reports success, so a failed
    // purchase leaves it alone.
    if (isBought) {
        // Sold only at a price that could be read.
        player->MinusDiamonds(static_cast<int>(ticket.Cost().Number().value()));
        RewardOverlay::Instance()->Open(PrizeDataModel().AddCur10({.type = "BINGO_P_CARD"}), "CLAIM",
                                        "YOUR REWARD:", {}, ticketsHeld);
    } else {
        Refuse("Something went wrong, please try again.");
    }
    // Reached after success and refusal alike, since the button stays locked until this call.
    onDone();
}

} // namespace

void ShopOverlay::UpdateCurrencyDisplays() {
    const auto bingo = BingoDataManager::Instance();
    const int count = bingo->NumberOfPrizeRoundCards();
    const std::optional<int> cap = bingo->GoldenTicketCap();
    currentDiamondCurrency.SetText(Grouped(PlayerDataManager::Instance()->Diamonds()));
    // Three tickets with a cap of ten read "3/10", and without a cap just "3".
    currentGTicketCurrency.SetText(cap ? Format("{0}/{1}", count, *cap) : ToText(count));
    if (!BingoMenuOverlay::IsShown()) return;
    BingoMenuOverlay::Exist()->CheckRequiresGoldenTicket();
    BingoMenuOverlay::Exist()->CheckGoldenTicketCardButtons();
}

void ShopOverlay::UpdateCardPrices() {
    const auto card = FindCard(&IAPDataModel::title, "Bingo P Card");
    gTicketPrice.SetPlainText(card ? card->price : "");
}

void ShopOverlay::OnTapSwapDiamondsForGoldenTicket() {
    const auto ticket = FindCard(&IAPDataModel::subcategory, "p");
    if (!ticket) return;
    const auto cost = ticket->Cost().Number();
    // BuyTicket narrows the price to int, so one that does not fit, such as 3,000,000,000, is
    // refused before anything is sent.
    if (!cost || !std::in_range<int>(*cost)) return Refuse("Something went wrong, please try again.");
    if (ticket->currency == "cur4" && PlayerDataManager::Instance()->Diamonds() < *cost)
        return Refuse("Purchase failed, insufficient diamonds to make purchase.");

    // Locked until onDone runs, so a second tap cannot start another purchase meanwhile.
    goldenTicketButton.SetInteractable(false);
    const auto onDone = [this] {
        goldenTicketButton.SetInteractable(true);
        UpdateCurrencyDisplays();
    };
    LoadingIndicatorOverlay::Instance()->OpenWithAction(BuyTicket(*ticket, Guard(onDone)));
}

/*
 * Takes one cash prize to its end: claimed by web form, swapped for a VIP pass, golden tickets or
 * coins, or given up. `Convert` asks the backend for a swap, `OnConverted` sorts the reply, and a
 * `Pay` method hands the result to the wallet or the store. These paths end in `Settle`, which
 * sets the state at once and leaves the answer to the caller for when the popup is done. `Abandon`
 * reads that state to tell whether a popup still holds the answer. The claim has to be owned by a
 * `shared_ptr`, since pending replies and popups keep it alive through `shared_from_this`.
 */
#include "prizes/cash/CashClaim.h"

#include "backend/AWSController.h"
#include "backend/models/BaseModels.h"
#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "store/IAPManager.h"

struct CashClaim::CashPrizeConvertResponseModel : AWSResponseModels::BaseResponseModel {
    // Which figure is paid depends on the option: `vip` for a pass, `cur7` for golden tickets,
    // `cur3` for coins. `cur1` is used for the recorded events.
    struct CashPrizeConvertDataModel {
        Amount<int> cur1;
        Amount<int64_t> cur3;
        Amount<int> cur7;
        std::optional<IAPValuesDataModel> vip;
        JSON_FIELDS(cur1, cur3, cur7, vip)
    };

    /// The balances afterwards.
    std::optional<PrizeDataModel> playerData;
    std::optional<CashPrizeConvertDataModel> convertedData;
    JSON_FIELDS_AFTER(BaseResponseModel, playerData, convertedData)
};

namespace {

struct OptionTexts {
    const char* title;
    const char* failure;
    const char* requestBody;
    /// Of a conversion that the wallet refused.
    const char* pending = "";
};

// Indexed by `Option`, so the rows have to stay in the order of that enum, and a new option needs
// a row here.
constexpr OptionTexts optionTexts[] = {
    {"Claim Cash", "There was an error claiming your cash win, please reload and try again.", "",
     "Your cash win is pending, you'll be able to claim it at a later time."},
    {"VIP Convert", "There was an error claiming your VIP, please reload and try again.", R"({"vip":true})"},
    {"Golden Ticket Convert", "There was an error claiming your golden tickets, please reload and try again.",
     R"({"cur7":true})", "Your reward is pending, you'll receive your golden tickets at a later time."},
    {"Coin Convert", "There was an error claiming your coins, please reload and try again.", "",
     "Your reward is pending, you'll receive your coins at a later time."},
};

const OptionTexts& TextsOf(CashClaim::Option option) {
    return optionTexts[static_cast<size_t>(option)];
}

Payment::Pending PendingOf(CashClaim::Option option) {
    return {TextsOf(option).title, TextsOf(option).pending};
}

/// The most golden tickets that one claim shows and pays, each an item of its reward: a count past it is no prize
/// that a cash win converts to, and billions of items would hang the game. Such a count is pending, and the bingo
/// lists bring whatever the backend did grant.
constexpr int mostTicketsOfAClaim = 10'000;

} // namespace

bool CashClaim::CanTake(Option option) const {
    // Every option needs these two, a swap as well, since the cash is what it gives up.
    if (offer.prizeId.empty() || !offer.Dollars()) return false;
    switch (option) {
    case Option::Cash: return true;
    case Option::VIP: return offer.vip.has_value();
    // A count of 0 tickets is no offer, while an amount of 0 coins still is one.
    case Option::GoldenTickets: return offer.Tickets().has_value();
    case Option::Coins: return offer.Coins().has_value();
    }
    // Reached only by a value outside the enum.
    return false;
}

// For prize "p7" of 25 dollars with 5000 coins on offer, a reclaim ends in
// "?prizeid=p7&cur1=25&cur3=5000&reclaim=true".
std::string CashClaim::WebFormAddress(bool reclaim) const {
    // The form offers coins only where the prompt would.
    const std::optional<int64_t> coins = offer.Coins();
    return AWSController::webUIEndpoint() +
           FormatPath("?prizeid={0}&cur1={1}", offer.prizeId, offer.Dollars().value_or(0)) +
           (coins ? FormatPath("&cur3={0}", *coins) : "") + (reclaim ? "&reclaim=true" : "");
}

// The state changes when this is called, not when the returned action runs, so `Abandon` knows at
// once that a popup will answer. The action holds the claim alive. Several actions may be made for
// one ending: the first to run takes `onComplete`, which leaves none for the others.
Action CashClaim::Settle(ResultState state, PrizeDataModel taken) {
    currentState = state;
    return [claim = shared_from_this(), state, taken] { Call(Take(claim->onComplete), state, taken); };
}

// The states answered here are ones that no `Settle` call in this file sets, so no popup holds the
// answer. While a conversion still waits for its reply nothing has been settled either: the caller
// is answered at once, and the reply, when it comes, is still paid.
void CashClaim::Abandon() {
    using enum ResultState;
    if (currentState == InProgress) currentState = Cancelled;
    if (currentState == Cancelled || currentState == CashToVIP || currentState == CashToCoin)
        Call(Take(onComplete), currentState, PrizeDataModel());
}

void CashClaim::Refuse(Option option) {
    PromptOverlay::Instance()->Open(TextsOf(option).title, TextsOf(option).failure, Settle(ResultState::Error));
}

void CashClaim::Withhold() {
    PromptOverlay::Instance()->Open(TextsOf(Option::Cash).title, TextsOf(Option::Cash).pending,
                                    Settle(ResultState::Error));
}

// The event is recorded when the prompt opens, without waiting for the player to close it.
void CashClaim::CompleteWebForm() {
    PromptOverlay::Instance()->Open("Claim Cash", "Your cash win is now pending.", Settle(ResultState::CashClaimed));
    EventManager::Instance()->Record_Player_ClaimCash(offer.Dollars().value_or(0));
}

void CashClaim::Convert(Option option, Action onReplied) {
    const std::string path =
        FormatPath("cashwins/convert/{0}/{1}", PlayerDataManager::Instance()->PlayerId(), offer.prizeId);
    // Read before the request goes out, so that the count cannot include tickets which this
    // conversion grants.
    const int ticketsHeld = BingoDataManager::Instance()->NumberOfPrizeRoundCards();
    // `onReplied` runs after `OnConverted`, whose branches all call `Settle`. By then the state is
    // no longer `InProgress`, so an `Abandon` made from `onReplied` leaves the answer to the
    // popup.
    const auto onReply = [claim = shared_from_this(), option, onReplied, ticketsHeld](const Json& reply) {
        claim->OnConverted(option, reply, ticketsHeld);
        Call(onReplied);
    };
    LoadingIndicatorOverlay::Instance()->OpenWithAction(
        AWSController::Instance()->SignedPostAsync(path, TextsOf(option).requestBody, onReply));
}

void CashClaim::OnConverted(Option option, const Json& json, int ticketsHeld) {
    const auto reply = FromJson<CashPrizeConvertResponseModel>(json);
    // The pass is tested only for its own option, as the other swaps do not need `vip` in the
    // reply. A failure ends as `Error` with nothing paid.
    if (!reply.status || !reply.convertedData || (option == Option::VIP && !reply.convertedData->vip))
        PromptOverlay::Instance()->Open("Claim Cash Prize",
                                        "Sorry, there was an error claiming this cash prize, please try again.",
                                        Settle(ResultState::Error));
    else if (option == Option::VIP)
        PayVIP(reply);
    else if (option == Option::GoldenTickets)
        PayGoldenTickets(reply, ticketsHeld);
    else
        PayCoins(reply);
}

// OnConverted has tested the reply; the tests here only make that plain.

void CashClaim::PayVIP(const CashPrizeConvertResponseModel& reply) {
    const auto& converted = reply.convertedData;
    if (!converted || !converted->vip || !offer.vip) return Refuse(Option::VIP);
    const Cur10DataModel& pass = *offer.vip;
    // The store gets the backend's values together with the pass as it was offered; the offered
    // pass is also what the caller is told of and what the event records.
    IAPManager::Instance()->VIPFulfillment(*converted->vip, pass, TextsOf(Option::VIP).title,
                                           Settle(ResultState::VIPClaimed, PrizeDataModel().AddCur10(pass)));
    // What cannot be read is no figure to record.
    if (const std::optional<int> dollars = converted->cur1.Number())
        EventManager::Instance()->Record_Player_ClaimCashAsVIP(*dollars, pass.metal, pass.days.Number().value_or(0),
                                                               pass.hours.Number().value_or(0));
}

// A swap is shown only if the wallet will take it, and paid on its claim. Either way the cash is gone.

void CashClaim::PayGoldenTickets(const CashPrizeConvertResponseModel& reply, int ticketsHeld) {
    if (!reply.convertedData) return Refuse(Option::GoldenTickets);
    const auto& converted = *reply.convertedData;
    const std::optional<int> count = converted.cur7.Number();
    // 10,000 tickets go through as they are; 10,001 become an unreadable amount, which the wallet
    // does not take, so the loop in `show` never runs for them.
    const Amount<int64_t> offered =
        count && *count > mostTicketsOfAClaim ? Amount<int64_t>::Unreadable() : Amount<int64_t>(converted.cur7);
    // Shown only once the wallet took them, which it does only of a count that it could read.
    const auto show = [this, count = count.value_or(0), ticketsHeld] {
        PrizeDataModel tickets;
        for (int ticket = 0; ticket < count; ++ticket)
            tickets.AddCur10({.type = "BINGO_P_CARD"});
        // Both actions end as `GTClaimed`, because the cash is gone either way, but only the first
        // reports the tickets as taken.
        RewardOverlay::Instance()->Open(tickets, "CLAIM", "YOUR REWARD:", Settle(ResultState::GTClaimed, tickets),
                                        ticketsHeld, Settle(ResultState::GTClaimed));
    };
    // This `Settle` runs now, before any popup is shown, so from here on `Abandon` no longer
    // answers the caller.
    Payment{.tickets = offered, .ticketsHeldBefore = ticketsHeld}.Offer(PendingOf(Option::GoldenTickets), show,
                                                                        Settle(ResultState::GTClaimed));
    // A count past the bound was not made, so it is no figure to record either.
    const std::optional<int> dollars = converted.cur1.Number();
    if (dollars && offered.Number()) EventManager::Instance()->Record_Player_ClaimCashAsGoldenTickets(*dollars, *count);
}

// Goes the way of `PayGoldenTickets`, but needs no upper bound: the coins are one amount, not one
// item each.
void CashClaim::PayCoins(const CashPrizeConvertResponseModel& reply) {
    if (!reply.convertedData) return Refuse(Option::Coins);
    const auto& converted = *reply.convertedData;
    const auto show = [this, coins = PrizeDataModel{.cur3 = converted.cur3}] {
        RewardOverlay::Instance()->Open(coins, "CLAIM", "YOUR REWARD:", Settle(ResultState::CoinClaimed, coins), {},
                                        Settle(ResultState::CoinClaimed));
    };
    Payment{.coins = converted.cur3}.Offer(PendingOf(Option::Coins), show, Settle(ResultState::CoinClaimed));
    const std::optional<int> dollars = converted.cur1.Number();
    const std::optional<int64_t> coins = converted.cur3.Number();
    if (dollars && coins) EventManager::Instance()->Record_Player_ClaimCashAsCoins(*dollars, *coins);
}

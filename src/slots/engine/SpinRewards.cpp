/*
 * Hands out what a spin brings besides its win: dropped items, experience and jackpots. The
 * controller calls it in the order of its result sequence, and the drops also write themselves
 * into the spin's record. A jackpot is first tested with CanRevealJackpot and then revealed; its
 * claim runs on in callbacks after RevealJackpot has returned. Those callbacks end by releasing
 * the controller, through ApplyCashWin for cash and VIP, or HoldIfLoaded for golden tickets.
 */
#include "slots/engine/SpinRewards.h"

#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/home/DesignHomeManager.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "player/collections/CollectiblesManager.h"
#include "player/levels/LevelUpOverlay.h"
#include "prizes/cash/CashPrizeRevealOverlay.h"
#include "prizes/cash/ClaimCashPromptOverlay.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/rules/SpinOutcome.h"
#include "slots/view/hud/SlotsHUD.h"
#include "store/IAPManager.h"

using namespace AWSResponseModels;

namespace {

void DropFurniture(const VirtualRewardDataModel& piece, SpinRecord& record) {
    const auto which = piece.Which();
    // A piece that cannot be read adds nothing, and the record keeps the "none" that ApplyDrops
    // wrote before calling.
    if (!which) return;
    const auto style = static_cast<FurnitureType>(which->first);
    const auto kind = static_cast<FurnitureClass>(which->second);
    DesignHomeManager::Instance()->AddFurniture(style, kind, 1);
    TopBarHUD::Instance()->SpawnFurnitureWithToast(style, kind);
    record.bonusItemType = "Furniture";
    record.furnitureAwarded = DesignHomeManager::Instance()->GetFurnitureFullName(style, kind);
}

void DropCollectible(const VirtualRewardDataModel& item, SpinRecord& record) {
    const auto which = item.Which();
    if (!which) return;
    const auto collection = static_cast<CollectiblesType>(which->first);
    CollectiblesManager::Instance()->AddCollectible(collection, which->second, 1);
    TopBarHUD::Instance()->SpawnCollectibleWithToast(collection, which->second);
    record.bonusItemType = "Collection";
    record.collectibleAwarded = CollectiblesManager::Instance()->GetCollectionNames(collection, which->second);
}

void ReleaseAfterPrize() {
    // The machine may have been left by the time the prize is dealt with, and then there is
    // nothing to release.
    if (const auto machine = SlotsGameController::Instance()) machine->ApplyCashWin();
}

void ClaimCash(const JackpotInstantWinDataModel& data) {
    // Without conversion data the prompt still opens, with default offers.
    const auto offers = data.conversionInfo.value_or(InstantWinConvertDataModel());
    ClaimCashPromptOverlay::Instance()->Open(
        data.cur1, offers.cur3, offers.vip, offers.cur7, data.prizeId,
        [](ClaimCashPromptOverlay::ResultState, const PrizeDataModel&) { ReleaseAfterPrize(); });
}

void GrantVIP(const JackpotInstantWinDataModel& data) {
    // As CanRevealJackpot tests.
    if (!data.cur10 || data.cur10->empty() || !data.vipFulfillmentResult) return ReleaseAfterPrize();
    const Cur10DataModel& pass = data.cur10->front();
    // A pass of the base tier carries a placeholder, replaced here by the tier's configured name
    // in capitals.
    const std::string metal = Text::Replace(pass.metal, "BASE", Text::ToUpper(RemoteSettings::VIPBaseTierName()));
    IAPManager::Instance()->VIPFulfillment(*data.vipFulfillmentResult, pass, Format("YOU WON VIP {0}!", metal),
                                           ReleaseAfterPrize);
}

const Payment::Pending ticketsPending{"Jackpot",
                                      "Your reward is pending, you'll receive your golden tickets at a later time."};

void ReleaseMachine() {
    SlotsGameController::HoldIfLoaded(false);
}

/// One flies, whatever the count.
void FlyGoldenTicket() {
    TopBarHUD::Instance()->SpawnGoldenTicketFromPosition({}, 1);
    ReleaseMachine();
}

} // namespace

// Applies the drops before the reply's balances are enforced, so diamonds are only counted up
// early here and EnforceBalances settles them later.
void SpinRewards::ApplyDrops(const SpinOutcome& outcome, SpinRecord& record) {
    const SpinDataModel& data = outcome.data;
    const auto player = PlayerDataManager::Instance();
    // Nothing shows of a drop that cannot be read, and the early count never passes the balance that the reply sets.
    if (const std::optional<int> dropped = BalanceOf<int>(data.droppedDiamonds); dropped && *dropped > 0) {
        // The record and the animation use the full drop, even where the wallet is given less of
        // it. With 10 diamonds held, 5 dropped and a balance of 12, only 2 are added, yet 5 are
        // shown and recorded.
        record.diamondsAwarded = *dropped;
        if (const std::optional<int> balance = BalanceOf<int>(data.diamonds); balance && *balance > player->Diamonds())
            player->AddDiamonds(std::min(*dropped, *balance - player->Diamonds()));
        SlotsHUD::Instance()->AnimateDiamond(*dropped);
    }

    // The animation and the record use the first entry of the list only; the player's totals are
    // given the whole list.
    if (!data.submittedEntriesList.empty()) {
        // Nothing shows of entries that cannot be read whole, and the totals held stay as they were.
        const EntriesSubmittedDataModel& first = data.submittedEntriesList.front();
        const std::optional<int> earned = first.submittedCount.Number(), base = first.baseEntries.Number(),
                                 multiplier = first.entriesMultiplier.Number();
        if (earned && base && multiplier) {
            SlotsHUD::Instance()->AnimateEntry(*earned, *base, *multiplier);
            record.entriesAwarded = *earned;
        }
        player->SetEntries(data.submittedEntriesList);
    }

    // True only for an item that can be read, as the drop functions add nothing otherwise. The
    // type is set to "none" before they run, since they overwrite it on success.
    record.bonusItemGet = (data.furniture && data.furniture->Which()) || (data.collection && data.collection->Which());
    record.bonusItemType = "none";
    // One item at most is given for a spin: with both in the reply, the furniture is taken.
    if (data.furniture)
        DropFurniture(*data.furniture, record);
    else if (data.collection)
        DropCollectible(*data.collection, record);
}

// Opens the level-up overlay when the reply has rewards and a level above the player's, then
// stores the new experience.
void SpinRewards::ApplyExperience(const SpinOutcome& outcome) {
    const SpinDataModel& data = outcome.data;
    const auto player = PlayerDataManager::Instance();
    // The reply's balance holds the level's reward, so a level that cannot be read still shows what it pays.
    const std::optional<int> level = data.playerLevel.Known();
    if (data.levelUpRewards && (!level || *level > player->Level())) {
        // A copy, because the outcome is shared and constant, and the overlay needs fields that
        // the reply keeps outside the rewards.
        LevelUpRewardDataModel rewards = *data.levelUpRewards;
        rewards.doubleRewards = data.levelUpCoinsDoubleRV;
        rewards.newLevel = data.playerLevel;
        LevelUpOverlay::Instance()->Open(rewards, data.levelUpFreeBoosters, data.mysteryBoxData);
    }
    // Stays last: it passes on the new level, and the comparison above needs the old one.
    player->SetExperienceFromReply(data.playerExp, data.playerExpNextLevel, data.playerLevel);
}

// A VIP prize needs both a pass to show and the result that grants it. Any type other than the
// three named here is refused, so RevealJackpot can treat what is neither cash nor VIP as golden
// tickets.
bool SpinRewards::CanRevealJackpot(const JackpotPrize& prize, const JackpotInstantWinDataModel& data) {
    if (prize.type == JackpotPrize::vip) return data.cur10 && !data.cur10->empty() && data.vipFulfillmentResult;
    return prize.type == JackpotPrize::cash || prize.type == JackpotPrize::goldenTickets;
}

int SpinRewards::TicketsHeld() {
    return BingoDataManager::Instance()->NumberOfPrizeRoundCards();
}

void SpinRewards::RevealJackpot(const JackpotPrize& prize, const JackpotInstantWinDataModel& data,
                                int ticketsHeldBefore) {
    const auto reveal = CashPrizeRevealOverlay::Instance();
    if (prize.type == JackpotPrize::cash) {
        // The callback holds its own copy of the data, since it runs when the reveal is over and
        // the caller's reference may be gone.
        reveal->OpenJackpotReveal(data.cur1, [data] { ClaimCash(data); });
    } else if (prize.type == JackpotPrize::vip) {
        // As CanRevealJackpot tests.
        if (!data.cur10 || data.cur10->empty()) return ReleaseAfterPrize();
        reveal->OpenJackpotVIPReveal(data.cur10->front(), [data] { GrantVIP(data); });
    } else {
        // Paid once the reveal is over.
        const Payment tickets{.tickets = prize.value, .ticketsHeldBefore = ticketsHeldBefore};
        // If the tickets cannot be offered, the last callback releases the machine without a
        // reveal. Otherwise the reveal comes first, then the payment, and both ends of the payment
        // release it too.
        tickets.Offer(
            ticketsPending,
            [reveal, tickets] {
                // Offered only once the wallet would take it whole, so it can be read.
                const auto count = static_cast<int>(tickets.tickets.Number().value());
                reveal->OpenJackpotGoldenTicketReveal(
                    count, [tickets] { tickets.Pay(ticketsPending, FlyGoldenTicket, ReleaseMachine); });
            },
            ReleaseMachine);
    }
}

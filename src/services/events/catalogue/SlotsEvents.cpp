/*
 * Reports slot play: spins, favorites, machine unlocks and tournament entries and results. A
 * SpinRecord is turned into parameters by two helpers, one for what every spin has and one for
 * what only a coin spin has, and Record_Slots_Spin picks the event by whether the player is in a
 * tournament. Coin spins and unlocks also go to the purchase or winnings reports, under names
 * built from the same constants as their events.
 */
#include "services/events/EventManager.h"

#include "core/Format.h"
#include "services/events/GameEvent.h"
#include "shell/support/Profile.h"

namespace {

constexpr auto EVENT_SLOTS_SPIN = "brivanacasino.slots.spin";
constexpr auto EVENT_SLOTS_UNLOCK_MACHINE = "brivanacasino.slots.unlock_machine";

// Holds no amount won or lost for the spin as a whole, because its unit depends on the mode: the
// caller adds it as points or as coins.
Params CommonSpinParams(const SpinRecord& spin) {
    return {{"gameType", spin.gameType},
            {"tableType", spin.tableType},
            {"slotsType", spin.slotType},
            {"betAmount", spin.bet},
            {"isMiniGame", spin.isMiniGame},
            {"minigameAmountWon", spin.minigameAmountWon},
            {"isJackpot", spin.isJackpot},
            {"jackpotType", spin.jackpotType},
            {"jackpotAmountWon", spin.jackpotAmountWon},
            {"linesWon", spin.linesWon},
            {"isFreeSpin", spin.isFreeSpin},
            {"isBigWin", spin.isBigWin},
            {"machineType", spin.machineType},
            {"roundResult", spin.roundResult},
            {"spinCount", spin.spinCount}};
}

// Added on top of CommonSpinParams for coin spins only, so these keys do not appear in a
// tournament event.
Params CoinSpinParams(const SpinRecord& spin) {
    return {{"coinsWon", spin.amountWon},
            {"coinsLost", spin.amountLost},
            {"bonusItemGet", spin.bonusItemGet},
            {"bonusItemType", spin.bonusItemType},
            {"bettingTier", spin.bettingTier},
            {"diamondsAwarded", spin.diamondsAwarded},
            {"entriesAwarded", spin.entriesAwarded},
            {"furnitureAwarded", spin.furnitureAwarded},
            {"collectibleAwarded", spin.collectibleAwarded},
            {"minigameCurrencyWon", spin.minigameCurrencyWon}};
}

} // namespace

void EventManager::Record_Slots_Spin(const SpinRecord& spin) {
    // In a tournament the win counts as points: an amountWon of 500 is sent as "pointsWon" 500 and
    // not as "coinsWon". The early return keeps the bet out of the coin purchases and the win out
    // of the winnings report.
    if (Profile::GetOnTournament() == 1) {
        RecordEvent(GameEvent("brivanacasino.slots.tournament_spin", CommonSpinParams(spin))
                        .AddParam("pointsWon", spin.amountWon));
        return;
    }
    RecordEvent(GameEvent(EVENT_SLOTS_SPIN, CommonSpinParams(spin)).AddParams(CoinSpinParams(spin)));
    // The bet is reported as a purchase of a spin paid in coins, using the event name as the item
    // name.
    ReportItemPurchase(EVENT_SLOTS_SPIN, CURRENCY_COINS, spin.bet);
    ReportWinnings(spin.amountWon, spin.diamondsAwarded, spin.entriesAwarded);
}

void EventManager::Record_Slots_AddFavorite(const std::string& machineType) {
    RecordEvent({"brivanacasino.slots.add_favorite", {{"machineType", machineType}}});
}

void EventManager::Record_Slots_UnlockMachine(const std::string& machineType, int bettingTier, int diamondCost) {
    RecordEvent({EVENT_SLOTS_UNLOCK_MACHINE,
                 {{"machineType", machineType}, {"bettingTier", bettingTier}, {"diamondCost", diamondCost}}});
    // The item name includes machine and tier, so each pair counts as its own product: machine
    // "gems" at tier 3 gives "brivanacasino.slots.unlock_machine.gems.3".
    ReportItemPurchase(Format("{0}.{1}.{2}", EVENT_SLOTS_UNLOCK_MACHINE, machineType, bettingTier), CURRENCY_DIAMONDS,
                       diamondCost);
}

void EventManager::Record_Slots_MachineFirstSpin(const std::string& slotType) {
    RecordEvent({"brivanacasino.slots.track_machine_first_spin", {{"slotsType", slotType}}});
}

void EventManager::Record_Slots_TournamentEntry(const std::string& tournament_id, const std::string& payment_method) {
    RecordEvent(
        {"brivanacasino.slots.tournament_entry", {{"tournamentId", tournament_id}, {"paymentMethod", payment_method}}});
}

void EventManager::Record_Slots_TournamentSubmit(const std::string& tournament_id, std::optional<uint64_t> score,
                                                 std::optional<int> rank, const std::string& reason) {
    GameEvent event("brivanacasino.slots.tournament_submit", {{"tournamentId", tournament_id}});
    // The test is for presence, not for value, so a score of 0 is still sent. A missing score or
    // rank leaves its key out altogether.
    if (score) event.AddParam("score", *score);
    if (rank) event.AddParam("currentRank", *rank);
    RecordEvent(event.AddParam("reason", reason));
}

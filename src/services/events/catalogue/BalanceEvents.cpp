/*
 * Reports what a player holds when entering and leaving a table game, and how much it changed in
 * between. RecordGameEntered stores the coin, diamond and entry balances in Preferences and sends
 * them as start balances. RecordGameClosed reads the balances again, subtracts the stored ones and
 * sends the end and net values, so it relies on an earlier RecordGameEntered having written the
 * keys. The small helpers read the live balances from PlayerDataManager, and the Record_ methods
 * below only shape the events.
 */
#include "services/events/EventManager.h"

#include "core/Enum.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "services/events/GameEvent.h"
#include "shell/support/Profile.h"

namespace {

// The save methods write under these three keys and ChangeSince reads them back. Renaming one cuts
// a game in progress off from the start balance already stored for it.
constexpr auto coinsKey = "startBalance";
constexpr auto diamondsKey = "diamondStartBalance";
constexpr auto entriesKey = "entriesStartBalance";

/// These events carry only the low 32 bits of the balance.
int Coins() {
    return static_cast<int>(PlayerDataManager::Instance()->Coins());
}

int Diamonds() {
    return PlayerDataManager::Instance()->Diamonds();
}

/// None while the entries held cannot be read, which the events then leave unsaid.
std::optional<int> Entries() {
    // Only the first display entry is read. An empty list counts as 0 entries, which is a real
    // balance and is sent, whereas a total that does not parse as a number gives none.
    const auto& entries = PlayerDataManager::Instance()->DisplayEntries();
    return entries.empty() ? 0 : entries.front().totalEntries.Number();
}

/// Wraps as the balance does, so the change is right even when the balance has outgrown 32 bits.
int ChangeSince(const char* startKey, int balance) {
    // Subtracting in 64 bits avoids signed overflow, and the cast then keeps the low 32 bits. For
    // example, a start of 2147483640 plus a win of 20 reads as -2147483636; the difference is
    // -4294967276, which the cast turns into 20. The change itself must still fit an int.
    return static_cast<int>(int64_t{balance} - Preferences::GetInt(startKey));
}

} // namespace

void EventManager::RecordGameEntered(const std::string& tableType) {
    saveCoinsStartBalance();
    Record_TableGame_StartTable(EnumName(Profile::GetGameMode()), tableType, Coins());
    saveDiamondStartBalance();
    Record_Player_TrackDiamonds(Diamonds());
    saveEntriesStartBalance();
    // Unreadable entries send no event here, and saveEntriesStartBalance likewise writes nothing
    // for them.
    if (const auto entries = Entries()) Record_Player_TrackEntries(*entries);
}

void EventManager::RecordGameClosed(const std::string& tableType, int spinCount) {
    Record_TableGame_EndTable(EnumName(Profile::GetGameMode()), tableType, Coins(), ChangeSince(coinsKey, Coins()),
                              spinCount);
    // Entering with 500 diamonds and leaving with 430 sends an endBalance of 430 and a netBalance
    // of -70.
    Record_Player_TrackDiamonds(Diamonds(), ChangeSince(diamondsKey, Diamonds()));
    if (const auto entries = Entries()) Record_Player_TrackEntries(*entries, ChangeSince(entriesKey, *entries));
}

void EventManager::saveCoinsStartBalance() {
    Preferences::SetInt(coinsKey, Coins());
}

void EventManager::saveDiamondStartBalance() {
    Preferences::SetInt(diamondsKey, Diamonds());
}

void EventManager::saveEntriesStartBalance() {
    if (const auto entries = Entries()) Preferences::SetInt(entriesKey, *entries);
}

void EventManager::Record_TableGame_StartTable(const std::string& gameType, const std::string& tableType,
                                               int startBalance) {
    RecordEvent({"brivanacasino.table_game.start_table",
                 {{"gameType", gameType}, {"tableType", tableType}, {"startBalance", startBalance}}});
}

void EventManager::Record_TableGame_EndTable(const std::string& gameType, const std::string& tableType, int endBalance,
                                             int netBalance, int spinCount) {
    RecordEvent({"brivanacasino.table_game.end_table",
                 {{"gameType", gameType},
                  {"tableType", tableType},
                  {"endBalance", endBalance},
                  {"netBalance", netBalance},
                  {"spinCount", spinCount}}});
}

void EventManager::Record_Player_TrackDiamonds(int startBalance) {
    RecordEvent({"brivanacasino.player.track_diamonds", {{"startBalance", startBalance}}});
}

// Shares its event name with the one-argument overload. The keys tell them apart: "startBalance"
// on entering, "endBalance" with "netBalance" on leaving.
void EventManager::Record_Player_TrackDiamonds(int endBalance, int netBalance) {
    RecordEvent({"brivanacasino.player.track_diamonds", {{"endBalance", endBalance}, {"netBalance", netBalance}}});
}

void EventManager::Record_Player_TrackEntries(int startBalance) {
    RecordEvent({"brivanacasino.player.track_entries", {{"startBalance", startBalance}}});
}

void EventManager::Record_Player_TrackEntries(int endBalance, int netBalance) {
    RecordEvent({"brivanacasino.player.track_entries", {{"endBalance", endBalance}, {"netBalance", netBalance}}});
}

void EventManager::Record_Player_TrackLowCoins(int coinsAmount) {
    RecordEvent({"brivanacasino.player.track_low_coins", {{"coinsAmount", coinsAmount}}});
}

// Takes full 64-bit amounts, so large values are not cut to 32 bits as they are in the start and
// end balances.
void EventManager::Record_Player_TrackOutOfCoins(uint64_t coinsAmount, uint64_t coinsNeeded) {
    RecordEvent(
        {"brivanacasino.player.track_out_of_coins", {{"coinsAmount", coinsAmount}, {"coinsNeeded", coinsNeeded}}});
}

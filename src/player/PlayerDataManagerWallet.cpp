/*
 * Changes the player's coins, diamonds, sweepstakes entries and tournament points. Payments are
 * checked as a whole before either balance moves, while a balance from a reply replaces the held
 * one only if the counter can hold it. Entries and points are merged into the held lists by id.
 * The top bar and the sweepstakes are refreshed from here when they exist, and a missing one is
 * passed over.
 */
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "services/events/EventManager.h"
#include "shell/support/Tarvel.h"

#include <limits>
#include <utility>

namespace {

using TournamentPoints = BingoProgressTournamentDataModel;

void RefreshSweepstakes() {
    if (const auto sweepstakes = SweepstakesDataManager::Instance()) sweepstakes->ForceSweepstakesRefresh();
}

void RefreshTournamentPoints() {
    if (const auto topBar = TopBarHUD::Exist()) topBar->UpdateTournamentPoints();
}

/// The balance that a reply gives, if the counter can hold it.
template <class Counter>
std::optional<Counter> Balance(Amount<int64_t> balance, const char* currency) {
    const auto counted = BalanceOf<Counter>(balance);
    if (counted) return counted;
    Tarvel::Log(Format("PlayerDataManager||Balance: refused a balance of {0} {1}",
                       balance.Given() ? ForLog(balance) : "no", currency),
                "WARN", "red", true);
    return std::nullopt;
}

} // namespace

bool PlayerDataManager::CanCredit(Amount<int64_t> coins, Amount<int64_t> diamonds) const {
    // A payment below zero, one that the counters cannot hold (a balance below zero holds no more), or one that could
    // not be read, is a spoilt reply: taking its other part alone would leave the wallet neither as it was nor as the
    // backend holds it.
    const auto fits = [](Amount<int64_t> amount, auto held, auto most) {
        // An amount that cannot be read has no number and fails here.
        const std::optional<int64_t> number = amount.Number();
        // Subtracting on the right avoids a sum that could overflow. With 2147483600 diamonds held
        // there is room for 47, so a payment of 48 is refused. The comparison goes by value, as
        // the payment is signed and the room for coins is not.
        return number && *number >= 0 && std::cmp_less_equal(*number, most - held);
    };
    constexpr auto mostCoins = std::numeric_limits<uint64_t>::max();
    // Held in 64 bits, so that the room for diamonds is worked out in the same width as the
    // payment.
    constexpr auto mostDiamonds = int64_t{std::numeric_limits<int>::max()};
    constexpr auto mostCredited = std::numeric_limits<int64_t>::max();
    // The running totals of payments have limits of their own, so a payment has to fit there as
    // well as in the balances.
    return fits(coins, player.coins, mostCoins) && fits(diamonds, std::max<int64_t>(player.diamond, 0), mostDiamonds) &&
           fits(coins, m_credited.coins, mostCredited) && fits(diamonds, m_credited.diamonds, mostCredited);
}

// Pays both parts or neither, and returns false with the wallet untouched when refused.
bool PlayerDataManager::Credit(Amount<int64_t> coins, Amount<int64_t> diamonds) {
    if (!CanCredit(coins, diamonds)) {
        Tarvel::Log(Format("PlayerDataManager||Credit: refused a payment of {0} coins and {1} diamonds", ForLog(coins),
                           ForLog(diamonds)),
                    "WARN", "red", true);
        return false;
    }
    // Both are readable and fit, as CanCredit has just found.
    const int64_t coinsPaid = coins.Number().value(), diamondsPaid = diamonds.Number().value();
    // The casts lose nothing, because CanCredit has bounded both amounts by the room left in these
    // counters.
    player.coins += static_cast<uint64_t>(coinsPaid);
    player.diamond += static_cast<int>(diamondsPaid);
    // These add up what was paid in. Spending through MinusCoins or MinusDiamonds does not lower
    // them.
    m_credited.coins += coinsPaid;
    m_credited.diamonds += diamondsPaid;
    const auto topBar = TopBarHUD::Exist();
    // The payment has been made by now, so a missing top bar still counts as success.
    if (!topBar) return true;
    if (coinsPaid > 0) topBar->UpdateCoins(true);
    if (diamondsPaid > 0) topBar->UpdateDiamonds(true);
    return true;
}

// Replaces the balance without touching the credited totals or the top bar. A refused balance
// leaves the held one and returns false.
bool PlayerDataManager::SetCoinsFromReply(Amount<int64_t> coins) {
    const auto balance = Balance<uint64_t>(coins, "coins");
    if (balance) player.coins = *balance;
    return balance.has_value();
}

bool PlayerDataManager::SetDiamondsFromReply(Amount<int64_t> diamonds) {
    const auto balance = Balance<int>(diamonds, "diamonds");
    if (balance) player.diamond = *balance;
    return balance.has_value();
}

void PlayerDataManager::MinusCoins(uint64_t amount) {
    // Takes no more than is held: 50 from 30 leaves 0, where a plain unsigned subtraction would
    // wrap round to a huge balance.
    player.coins -= std::min(amount, player.coins);
    if (const auto topBar = TopBarHUD::Exist()) topBar->UpdateCoins(true);
}

// The sum is made in 64 bits and then limited, so 1 added to 2147483647 stays at 2147483647. The
// top bar is not told.
void PlayerDataManager::AddDiamonds(int amount) {
    player.diamond = static_cast<int>(std::clamp<int64_t>(
        int64_t{player.diamond} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void PlayerDataManager::MinusDiamonds(int amount) {
    // Recorded on both sides of the change: spending 30 of 100 reports 100 first, then 70 with a
    // change of -30. Moving the subtraction would alter what is reported.
    EventManager::Instance()->Record_Player_TrackDiamonds(player.diamond);
    player.diamond -= amount;
    EventManager::Instance()->Record_Player_TrackDiamonds(player.diamond, -amount);
    if (const auto topBar = TopBarHUD::Exist()) topBar->UpdateDiamonds(true);
}

// A new game is added whole. For a held one only the total and the multiplier are taken over, and
// its other fields stay. Held games that `amounts` leaves out are kept.
void PlayerDataManager::SetEntries(const std::vector<Entries>& amounts) {
    for (const Entries& amount : amounts) {
        const auto held = std::ranges::find(player.entries, amount.gameId, &Entries::gameId);
        if (held == player.entries.end()) {
            player.entries.push_back(amount);
        } else {
            held->totalEntries = amount.totalEntries;
            held->entriesMultiplier = amount.entriesMultiplier;
        }
    }
    RefreshSweepstakes();
}

// Each game gets the same amount, added as it is, without its multiplier.
void PlayerDataManager::AddEntries(int amount) {
    for (Entries& game : player.entries)
        game.totalEntries += amount;
    RefreshSweepstakes();
}

void PlayerDataManager::SetEntriesMultiplier(int multiplier) {
    for (Entries& game : player.entries)
        game.entriesMultiplier = multiplier;
}

// The first game that matches wins, and games without a short code are passed over. The result is
// a copy, blank when nothing matches, so changing it does not change the list.
PlayerDataManager::Entries PlayerDataManager::GetEntryFromShortCode(std::string_view shortcode) const {
    for (const Entries& game : player.entries)
        if (!game.shortCode.empty() && Text::Contains(game.shortCode, shortcode)) return game;
    return {};
}

// Merges like SetEntries: a held tournament takes over only the total, and one that is not
// mentioned stays.
void PlayerDataManager::SetTournamentPoints(const std::vector<TournamentPoints>& amounts) {
    auto& tournaments = player.bingoTournamentData;
    for (const TournamentPoints& amount : amounts) {
        const auto held = std::ranges::find(tournaments, amount.tournamentId, &TournamentPoints::tournamentId);
        if (held == tournaments.end())
            tournaments.push_back(amount);
        else
            held->totalPoints = amount.totalPoints;
    }
    RefreshTournamentPoints();
}

// Each tournament is judged by itself, so one that is full does not stop the others from gaining.
void PlayerDataManager::AddTournamentPoints(int amount, bool /*includeGolden*/) {
    // A sum past what the total holds leaves it as it was.
    for (TournamentPoints& tournament : player.bingoTournamentData)
        if (const Count<int> sum = Together(tournament.totalPoints, Count<int>(amount)); !sum.Spoilt())
            tournament.totalPoints = sum;
    RefreshTournamentPoints();
}

// An unknown id gives a blank model, which the caller cannot tell from a held one without looking
// at its id.
TournamentPoints PlayerDataManager::GetTournamentPointsFromTournamentId(std::string_view tournamentId) const {
    const auto held = std::ranges::find(player.bingoTournamentData, tournamentId, &TournamentPoints::tournamentId);
    return held == player.bingoTournamentData.end() ? TournamentPoints() : *held;
}

/*
 * Decides what the lobby lists, what each tile promises, what a side bet plays for and which bet
 * to start from. The functions keep no state: Listed reads the data manager and the settings,
 * HeadlineOf its entry and the settings, and the rest work from their arguments alone. A prize
 * table that cannot be read travels as an empty optional and ends in no headline or no side bet,
 * never in a smaller sum.
 */
#include "bingo/lobby/BingoOffers.h"

#include "bingo/BingoDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tools.h"
#include "tournaments/TournamentRules.h"

namespace BingoOffers {

using TournamentRules::CashPool;

std::vector<Entry> Listed() {
    const auto bingo = BingoDataManager::Instance();
    const BingoRoundPtr live = bingo->GetLiveBingoRound();
    const std::vector<BingoTournamentPtr> tournaments = bingo->GetActiveBingoTournaments();
    const bool withTicketGames = RemoteSettings::ShouldDisplayGoldenTicketEntryGames();
    // This is also true with no tournaments at all, but the test for an empty list below already
    // covers that case.
    const bool noneIsFree = std::ranges::all_of(tournaments, &BingoTournamentItemDataModel::requiresGoldenTicket);

    std::vector<Entry> entries;
    if (tournaments.empty() || (noneIsFree && RemoteSettings::ShouldHaveIWBingoItemIfOnlyGTTournament()))
        entries.push_back({live});
    for (const BingoTournamentPtr& tournament : tournaments)
        if (withTicketGames || !tournament->requiresGoldenTicket) entries.push_back({live, tournament});
    if (withTicketGames) {
        entries.push_back({bingo->GetBingoRoundWithShortCode(BingoDataManager::SHOWTIME_SHORTCODE, "")});
        entries.push_back({bingo->GetBingoRoundWithShortCode(BingoDataManager::PRIZEROUND_SHORTCODE, "")});
    }
    // HeadlineOf dereferences the round without a check, so entries without one must go. The
    // tournaments all share the live round, so with none live their tiles go too.
    std::erase_if(entries, [](const Entry& entry) { return !entry.round; });
    return entries;
}

std::optional<float> CashPool(const BingoPrizeTable& prizes) {
    const auto* rows = prizes.Rows();
    return rows ? CashPool(*rows) : std::nullopt;
}

// The first headline that applies wins: the cash pool, then the moneyball cap, then a ticket or
// entries. A pool of 0 can be read, so it falls through to the later ones.
Headline HeadlineOf(const Entry& entry) {
    const BingoItemDataModel& round = *entry.round;
    // A card whose own table cannot be read has no headline: no pool, and none of the round's in its place.
    const auto pool = CashPool(entry.tournament ? entry.tournament->tier1Prize : round.tier1Prize);
    if (!pool) return {};
    const bool withCash = RemoteSettings::ShouldDisplayCash();
    if (*pool > 0.f && withCash && RemoteSettings::ShouldDisplayGoldenTicketEntryGames())
        return {"PRIZE POOL", Format("${0:N0}", *pool)};
    if (const auto cap = MoneyballCap(round.maxMoneyballValue);
        withCash && cap && RemoteSettings::ShouldDisplayInstantWin())
        return {.title = "WIN UP TO",
                .text = Format("${0}", *cap),
                .moneyball = Format("<sprite name=\"Moneyball\"> UP TO ${0}", *cap)};

    // The pool above may have come from the tournament's table, so the round's own table still has
    // to be tested here.
    const auto* roundPrizes = round.tier1Prize.Rows();
    if (!roundPrizes) return {};
    const PrizeDataModel all = PrizeExtensions::AsOne(*roundPrizes);
    const bool givesTicket = std::ranges::count(all.Items(), "BINGO_P_CARD", &Cur10DataModel::type) > 0;
    if (givesTicket || (all.cur2.Number() > 0 && RemoteSettings::ShouldDisplaySweepstakes()))
        return {"PLAY FOR", Tools::EmojifyText(givesTicket ? "P Card" : "Entries"), 50};
    return {};
}

SideBet SideBetOn(const std::vector<BingoTournamentPtr>& tournaments) {
    SideBet bet;
    float biggestPool = 0;
    for (const BingoTournamentPtr& tournament : tournaments) {
        if (!tournament->requiresGoldenTicket) continue;
        const auto pool = CashPool(tournament->tier1Prize);
        // A side bet whose cash cannot be read whole is not offered: what it plays for is not known.
        if (!pool) return {};
        // On a tie the later tournament wins: pools of 100, 250 and 250 make the third the
        // biggest, with a sum of 600.
        if (!bet.biggest || *pool >= biggestPool) bet.biggest = tournament, biggestPool = *pool;
        bet.pool += *pool;
    }
    return bet;
}

int RecommendedBet(const std::vector<int64_t>& ladder, uint64_t coins) {
    // The ladder must rise, as the search stops at the first bet that is too high. With 25,000,000
    // coins the limit is 250,000, so in 50,000, 100,000, 200,000, 300,000 it stops at position 3
    // and the result is 2. If no bet is too high, the last is taken. An empty ladder also gives 0,
    // so the caller has to check for that.
    const auto tooHigh = std::ranges::find_if(ladder, [&](uint64_t bet) { return bet > coins / 100; });
    return std::max(0, static_cast<int>(tooHigh - ladder.begin()) - 1);
}

} // namespace BingoOffers

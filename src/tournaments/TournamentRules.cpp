/*
 * Answers questions about a tournament from its record, the clock and the remote settings, and
 * keeps no state of its own. Some functions draw figures from the prize tables; others build on
 * these to choose, order and headline what the lobby shows. A figure that cannot be read is passed
 * on as none, not as zero, and the caller decides what that means: PaysCash counts it as cash,
 * while ForLobby drops the tournament.
 */
#include "tournaments/TournamentRules.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tools.h"

namespace TournamentRules {
namespace {

using PrizeExtensions::Largest;

// The member pointer picks the string to compare, so one search serves both the type and the metal
// of an item.
bool HasItem(const Prizes& prizes, std::string Cur10DataModel::* field, const std::string& value) {
    return std::ranges::any_of(
        prizes, [&](const PrizeDataModel& prize) { return std::ranges::count(prize.Items(), value, field) > 0; });
}

Headline CashHeadline(const ActiveTournamentDataModel& tournament) {
    const bool showsPool = RemoteSettings::TournamentShouldDisplayPrizePool();
    const std::string caption = showsPool ? RemoteSettings::TournamentPrizePoolText() : "GUARANTEED";
    // A growth that cannot be read leaves the pool unknown, which the growing pool then shows as nothing.
    const Amount<float>& growth = tournament.perMinuteIntervalIncreaseValue;
    // An empty optional is not greater than 0, so only a spoilt or a positive growth takes this
    // branch. A progressive tournament that grows by 0 goes on to a fixed figure.
    if (tournament.isProgressive && (growth.Spoilt() || growth.Number() > 0.f))
        return {.title = caption, .value = "", .largestSize = 65, .isMoney = true, .grows = true};

    const Prizes& prizes = tournament.tier1Prize;
    // The pool counts each winner, the other figure is the largest single prize: $50 for 1 winner
    // and $10 for each of 5 give $100 as a pool and $50 otherwise.
    const auto dollars = showsPool ? CashPool(prizes) : Largest(prizes, &PrizeDataModel::cur1).Number();
    if (!dollars) return {caption, "", 100, true};
    return {caption, Format("${0:0.##}", *dollars), 100, true};
}

std::optional<std::string> VipText(const Prizes& prizes) {
    // The first metal found in this order wins, so a table holding both Bronze and Gold items
    // reads "VIP Bronze".
    for (const char* metal : {"Base", "Bronze", "Silver", "Gold"})
        if (HasItem(prizes, &Cur10DataModel::metal, Text::ToUpper(metal)))
            return Tools::EmojifyText(Format("VIP {0}", metal));
    return std::nullopt;
}

} // namespace

bool HasStarted(const ActiveTournamentDataModel& tournament) {
    return tournament.startEpoch <= Clock::UtcNow().ToUnixMilliseconds();
}

// Takes milliseconds, like the epochs of a tournament. The result is negative once the moment has
// passed.
TimeSpan TimeUntil(int64_t epoch) {
    return DateTime::FromUnixMilliseconds(epoch) - Clock::UtcNow();
}

std::string ClockText(TimeSpan span) {
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

bool PaysCash(const Prizes& prizes) {
    // Cash that cannot be read may be the largest, so it counts as cash, of which nothing shows.
    const std::optional<float> largest = Largest(prizes, &PrizeDataModel::cur1).Number();
    return !largest || *largest > 0;
}

std::optional<float> CashPool(const Prizes& prizes) {
    // Starts from a given zero, so an empty table makes a pool of 0 and not none. A row's cash is
    // due to each of its winners: $5 for 3 winners adds $15.
    Amount<float> pool(0.f);
    for (const PrizeDataModel& prize : prizes) {
        const std::optional<int> winners = prize.numWinners.Number();
        if (!winners) return std::nullopt;
        pool = Together(pool, Multiplied(prize.cur1, *winners));
    }
    return pool.Number();
}

std::optional<int64_t> Places(const Prizes& prizes) {
    // Summed in 64 bits, since counts that each fit an int may together exceed one.
    Count<int64_t> places(0);
    for (const PrizeDataModel& prize : prizes)
        places = Together(places, Count<int64_t>(prize.numWinners));
    return places.Number();
}

// Adds up the winners row by row until the total passes the place. Rows for 1, 2 and 5 winners
// give totals of 1, 3 and 8, so place 0 gets the first row, place 2 the second and place 3 the
// third. A rank, which starts at 1, has to be lowered by one before it is passed in.
PrizeDataModel PrizeAtPlace(const Prizes& prizes, int place) {
    int64_t placesPaid = 0;
    for (const PrizeDataModel& prize : prizes) {
        // Past a row whose count cannot be read, no place's prize is known.
        const std::optional<int> winners = prize.numWinners.Number();
        if (!winners) return {};
        placesPaid += *winners;
        if (placesPaid > place) return prize;
    }
    return prizes.empty() ? PrizeDataModel{} : prizes.back();
}

bool ReadsWhole(const ActiveTournamentDataModel& tournament) {
    // A growing pool whose growth cannot be read is a prize that cannot be read.
    const bool grows = tournament.isProgressive && tournament.perMinuteIntervalIncreaseValue.Spoilt();
    return !grows && PrizeExtensions::Readable(tournament.tier1Prize) &&
           PrizeExtensions::Readable(tournament.tier2Prize);
}

std::optional<int> Place(const Count<int>& rank) {
    const std::optional<int> place = rank.Number();
    return place && *place >= 1 ? place : std::nullopt;
}

std::vector<Tournament> ForLobby(std::vector<Tournament> tournaments) {
    std::erase_if(tournaments, [](const Tournament& tournament) {
        // The order of these tests matters: the last one dereferences Price(), which is sound only
        // because a tournament without a price has already been caught here.
        return (!RemoteSettings::ShouldDisplayCash() && PaysCash(tournament->tier1Prize)) || !tournament->Price() ||
               !ReadsWhole(*tournament) ||
               (!RemoteSettings::ShouldDisplayGoldenTicketEntryGames() && tournament->Price()->pCard > 0);
    });
    // Read once, so that all sort keys rest on the same moment. A start that passed during the
    // sort could otherwise change a key between comparisons.
    const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    const bool byPool = RemoteSettings::SortActiveTournaments();
    std::ranges::stable_sort(tournaments, {}, [=](const Tournament& tournament) {
        const Prizes& prizes = tournament->tier1Prize;
        // A pool that cannot be read is ordered as one that pays no cash; nothing of it shows.
        const float appeal = byPool ? CashPool(prizes).value_or(0.f) : static_cast<float>(PaysCash(prizes));
        // Started tournaments come first, then the greater appeal, negated because the sort
        // ascends, then the earlier end. By pool, a started $20 tournament follows a started $50
        // one but precedes a $500 one yet to start. Full ties keep their incoming order.
        return std::tuple(tournament->startEpoch > now, -appeal, tournament->endEpoch);
    });
    return tournaments;
}

// An entry can cost several at once: 500 of cur3 and 2 of pCard give "cur3" and "pCard". A free
// entry gives an empty list.
std::vector<std::string> BuyTypes(const TournamentPrice& cost) {
    std::vector<std::string> types;
    if (cost.cur3 > 0) types.emplace_back("cur3");
    if (cost.cur4 > 0) types.emplace_back("cur4");
    if (cost.pCard > 0) types.emplace_back("pCard");
    return types;
}

std::optional<Headline> HeadlineOf(const ActiveTournamentDataModel& tournament) {
    const Prizes& prizes = tournament.tier1Prize;
    const auto holds = [&](const char* type) { return HasItem(prizes, &Cur10DataModel::type, type); };
    const auto amount = [](const char* pattern, int64_t value) {
        return Tools::EmojifyText(Format(pattern, Tools::ConvertChips(value)));
    };

    // The first kind that matches gives the headline, whatever else the table pays: one with both
    // cur3 and cur4 prizes is headed by cur3. Cash comes before all other kinds, even where its
    // amount cannot be read.
    if (PaysCash(prizes)) return CashHeadline(tournament);
    if (holds("VIP")) return Headline{"PLAY FOR", VipText(prizes), 50};
    if (holds("BINGO_P_CARD")) return Headline{"PLAY FOR", Tools::EmojifyText("P Card"), 50, true};
    if (holds("BINGO_S_CARD")) return Headline{"PLAY FOR", Tools::EmojifyText("S Card"), 50, true};
    // A kind whose largest prize cannot be read names nothing, as one that pays none.
    const auto positive = [](const auto& figure) {
        const auto largest = figure.Number();
        return largest && *largest > 0 ? largest : std::nullopt;
    };
    if (const auto entries = positive(Largest(prizes, &PrizeDataModel::cur2)))
        return Headline{"PLAY FOR", amount("<size=65>Entries</size> {0}", *entries)};
    if (const auto coins = positive(Largest(prizes, &PrizeDataModel::cur3)))
        return Headline{"WIN UP TO", amount(" Coins {0}", *coins)};
    if (const auto diamonds = positive(Largest(prizes, &PrizeDataModel::cur4)))
        return Headline{"PLAY FOR", amount("Diamond {0}", *diamonds)};
    return std::nullopt;
}

} // namespace TournamentRules

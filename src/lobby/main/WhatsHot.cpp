/*
 * Decides which cards the What's Hot list holds, in what order and with what worth, from an Offer
 * and the remote settings. GameCards gives the games in list order, PlacedCards what is inserted
 * among them afterwards, and WinValue the figure by which the lobby picks the games to move.
 * ListedTournaments and RenewBingoCards supply new contents for cards already on screen, so they
 * have to follow the order that GameCards uses.
 */
#include "lobby/main/WhatsHot.h"

#include "bingo/lobby/BingoOffers.h"
#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"
#include "tournaments/TournamentRules.h"

namespace WhatsHot {
namespace {

// RenewBingoCards takes a card with one of these codes for a card of the live round.
constexpr std::string_view liveRoundCodes[] = {"BINGO_SHOWDOWN_QUALIFIER", "BINGO_PRIZE_ROUND_QUALIFIER",
                                               "BINGO_SHOWDOWN_MEGA_QUALIFIER"};
/// By the player's tier: the tiers of the machines in the middle and at the end of the list.
constexpr std::pair<int, int> otherTiers[] = {{1, 2}, {2, 0}, {1, 0}};

using TournamentRules::CashPool;

bool CostsGoldenTickets(const Tournament& tournament) {
    const auto price = tournament->Price();
    return price && price->pCard > 0;
}

void SortByAppeal(std::vector<Tournament>& tournaments) {
    // Read once, so that a start time reached during the sort cannot make comparisons disagree.
    const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    // Keys compare from left to right, and false sorts before true: started games first, then
    // cash, then the larger pool, then the earlier end. A started $50 game, a started $200 one and
    // a $900 one yet to start come out as 200, 50, 900.
    std::ranges::stable_sort(tournaments, {}, [now](const Tournament& tournament) {
        const bool paysCash = TournamentRules::PaysCash(tournament->tier1Prize);
        // A pool that cannot be read is ordered as one that pays no cash; nothing of it shows.
        return std::tuple(tournament->startEpoch > now, !paysCash, -CashPool(tournament->tier1Prize).value_or(0.f),
                          tournament->endEpoch);
    });
}

// Filters and sorts its own copy, so the offer keeps its full lists.
std::vector<Tournament> Listed(std::vector<Tournament> tournaments, bool sorted) {
    if (!RemoteSettings::ShouldDisplayTournaments()) return {};
    if (!RemoteSettings::ShouldDisplayGoldenTicketEntryGames()) std::erase_if(tournaments, CostsGoldenTickets);
    if (sorted) SortByAppeal(tournaments);
    return tournaments;
}

std::vector<Tournament> Running(const Offer& offer) {
    return Listed(offer.running, RemoteSettings::SortActiveTournaments());
}

std::vector<Tournament> ComingSoon(const Offer& offer) {
    return Listed(offer.comingSoon, RemoteSettings::SortComingSoonTournaments());
}

/// The live round has a card of its own unless a tournament's card lets everyone into it.
bool HasPlainLiveCard(const Offer& offer) {
    // When all the tournaments cost a golden ticket, the setting decides. A single one without
    // that cost is enough to drop the plain card.
    return offer.bingoTournaments.empty() ||
           (std::ranges::all_of(offer.bingoTournaments, &BingoTournamentItemDataModel::requiresGoldenTicket) &&
            RemoteSettings::ShouldHaveIWBingoItemIfOnlyGTTournament());
}

} // namespace

std::vector<Card> GameCards(const Offer& offer) {
    std::vector<Card> cards;
    const auto addMachine = [&](int tier) {
        const bool isOwn = tier == offer.playerTier;
        // The player's own tier does not depend on the setting for lower tiers; the other two
        // machines do.
        if (RemoteSettings::ShouldDisplayInstantWin() && tier < std::ssize(offer.featuredSlots) &&
            offer.featuredSlots[tier].NamesMachine() && (isOwn || RemoteSettings::ShouldDisplayLowerInstantWinTiers()))
            cards.push_back({offer.featuredSlots[tier], isOwn});
    };
    // Called with true and later with false, so a round lands in one group or the other: open ones
    // ahead of the tournaments, those to come further back. A missing round is skipped.
    const auto addSpecialRounds = [&](bool open) {
        for (const auto& round : {offer.showdown, offer.prizeRound})
            if (round && (round->buttonStatus != "COMING_SOON") == open) cards.push_back({Bingo{round}, open});
    };
    // The tier has to be 0, 1 or 2, the rows of the table. At 1 the machines come in the order 1,
    // 2, 0.
    const auto [middleTier, lastTier] = otherTiers[offer.playerTier];

    addMachine(offer.playerTier);
    addSpecialRounds(true);
    for (const Tournament& tournament : Running(offer))
        cards.push_back({tournament, true});
    if (HasPlainLiveCard(offer)) cards.push_back({Bingo{offer.liveRound}, true});
    for (const auto& tournament : offer.bingoTournaments)
        cards.push_back({Bingo{offer.liveRound, tournament}, true});

    addMachine(middleTier);
    addSpecialRounds(false);
    for (const Tournament& tournament : ComingSoon(offer))
        cards.push_back({tournament});
    addMachine(lastTier);
    return cards;
}

std::vector<Card> PlacedCards(const Offer& offer) {
    std::vector<Card> cards;
    if (RemoteSettings::ShouldDisplaySweepstakes()) {
        // The cap leaves room for the increment below, which would overflow at the largest int.
        int position = std::min(RemoteSettings::GiantSweepstakesOrderIndex(0), std::numeric_limits<int>::max() - 1);
        Rotation others;
        if (offer.giant) {
            cards.push_back({.content = *offer.giant, .position = position++});
            others.shownApart = offer.giant->gameId;
        }
        // An empty shownApart differs from any gameId, so without a giant a single sweepstakes is
        // enough. With one, there has to be another beside it.
        if (std::ranges::any_of(offer.sweepstakes,
                                [&](const auto& other) { return other.gameId != others.shownApart; }))
            cards.push_back({.content = others, .position = position});
    }
    // Going in at 0 pushes earlier cards back. With the giant at 0 and the rotation at 1, the
    // broadcast makes them 1 and 2, and a banner at 1 then lands between broadcast and giant.
    if (offer.broadcast) cards.push_back({.content = *offer.broadcast, .position = 0});
    for (const FeaturedDataModel& banner : offer.carousel)
        cards.push_back({.content = banner, .position = banner.Position()});
    return cards;
}

/// For ordering: cash that cannot be read counts as none.
float WinValue(const Card& card) {
    // The catalogue keeps no featured machine whose cash prize cannot be read.
    if (const auto machine = std::get_if<Machine>(&card.content))
        return static_cast<float>(machine->maxCashAmount.Number().value());
    // The fraction is dropped, so a pool of 100.75 counts as 100 and does not exceed a threshold
    // of 100.
    if (const auto tournament = std::get_if<Tournament>(&card.content))
        return std::trunc(CashPool((*tournament)->tier1Prize).value_or(0.f));
    const auto bingo = std::get_if<Bingo>(&card.content);
    // When a card has both a tournament and a round, the tournament's prize is the one that
    // counts.
    if (bingo && bingo->tournament) return BingoOffers::CashPool(bingo->tournament->tier1Prize).value_or(0.f);
    return bingo && bingo->round ? BingoOffers::CashPool(bingo->round->tier1Prize).value_or(0.f) : 0;
}

std::vector<Tournament> ListedTournaments(const Offer& offer) {
    std::vector<Tournament> tournaments = Running(offer);
    std::ranges::copy(ComingSoon(offer), std::back_inserter(tournaments));
    return tournaments;
}

std::vector<std::optional<Bingo>> RenewBingoCards(const Offer& offer, const std::vector<std::string>& shownCodes) {
    bool plainIsDue = HasPlainLiveCard(offer);
    auto nextTournament = offer.bingoTournaments.begin();
    // Keeps state between calls, so the codes have to come in the order of the cards. With the
    // plain card due and tournaments A and B, four live cards get plain, A, B and plain again. A
    // missing showdown or prize round still gives a Bingo, with a null round, which is not the
    // same as nullopt.
    const auto renew = [&](const std::string& code) -> std::optional<Bingo> {
        if (code == "BINGO_SHOWDOWN") return Bingo{offer.showdown};
        if (code == "BINGO_PRIZE_ROUND") return Bingo{offer.prizeRound};
        if (std::ranges::count(liveRoundCodes, code) == 0) return std::nullopt;
        if (std::exchange(plainIsDue, false) || nextTournament == offer.bingoTournaments.end())
            return Bingo{offer.liveRound};
        return Bingo{offer.liveRound, *nextTournament++};
    };
    std::vector<std::optional<Bingo>> renewed;
    renewed.reserve(shownCodes.size());
    for (const std::string& code : shownCodes)
        renewed.push_back(renew(code));
    return renewed;
}

} // namespace WhatsHot

#pragma once

#include "bingo/data/BingoListModels.h"
#include "lobby/news/FeaturedDataModel.h"
#include "prizes/sweepstakes/SweepstakesModels.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "social/broadcasts/BroadcastsDataModel.h"
#include "tournaments/TournamentModels.h"

#include <variant>

/// Which cards the What's Hot list holds, and where. These rules read the remote settings and need no screen.
namespace WhatsHot {

using Machine = SlotsDataManager::FeaturedSlotMachineDataModel;
using Tournament = std::shared_ptr<ActiveTournamentDataModel>;
/// The banner over the store's sweepstakes, which reads them itself so as to follow refills.
struct Rotation {
    /// The `gameId` of the one with a card of its own.
    std::optional<std::string> shownApart;
};

/// Either part may be missing.
struct Bingo {
    std::shared_ptr<BingoItemDataModel> round;
    std::shared_ptr<BingoTournamentItemDataModel> tournament;
};

struct Card {
    std::variant<Machine, Bingo, Tournament, SweepstakesDataModel, Rotation, BroadcastsDataModel, FeaturedDataModel>
        content;
    /// The lobby's tutorial points at it.
    bool highlight = false;
    /// Where it goes among the cards made before it. A negative one leaves it last.
    int position = -1;
};

/// All that the managers have to offer.
struct Offer {
    static Offer Current();

    int playerTier = 0;
    std::vector<Machine> featuredSlots;
    std::shared_ptr<BingoItemDataModel> liveRound;
    std::shared_ptr<BingoItemDataModel> showdown;
    std::shared_ptr<BingoItemDataModel> prizeRound;
    std::vector<std::shared_ptr<BingoTournamentItemDataModel>> bingoTournaments;
    std::vector<Tournament> running;
    std::vector<Tournament> comingSoon;
    std::vector<SweepstakesDataModel> sweepstakes;
    std::optional<SweepstakesDataModel> giant;
    std::optional<BroadcastsDataModel> broadcast;
    std::vector<FeaturedDataModel> carousel;
};

/// What can be played, before the rich ones are moved forward.
std::vector<Card> GameCards(const Offer& offer);
/// Sweepstakes, the broadcast and banners, which take their positions afterwards, in this order.
std::vector<Card> PlacedCards(const Offer& offer);
/// The cash at stake, in dollars.
float WinValue(const Card& card);

/// Those that get a card, in the order of their cards: the running ones, then those to come.
std::vector<Tournament> ListedTournaments(const Offer& offer);
/// What the bingo cards show next, given the short codes of their rounds. Nothing for one that stays as it is.
std::vector<std::optional<Bingo>> RenewBingoCards(const Offer& offer, const std::vector<std::string>& shownCodes);

// Bringing the managers up to date. The requests go one after another.

bool IsAnythingStale();
bool IsBingoStale();
/// In one batch when all its lists are stale, else list by list.
Routine RefreshStaleLists();
Routine RefreshStaleBingo();

} // namespace WhatsHot

/*
 * Builds the What's Hot tab from the card descriptions that the WhatsHot rules hand over, and
 * keeps it current while it is in view. UpdateWhatsHot refreshes stale data, starts the refresh
 * cycles and rebuilds the list; the cycles then renew bingo and tournament cards in place. The
 * parts meet in currentWhatsHot, which holds the cards in the order in which they were made. That
 * can differ from their order on screen, and the cycles match new data to cards by it.
 */
#include "bingo/lobby/BingoItem.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/main/WhatsHot.h"
#include "lobby/news/CarouselItem.h"
#include "lobby/news/InAppContentDataManager.h"
#include "prizes/InstantWinItem.h"
#include "prizes/sweepstakes/RotatingSweepstakesItem.h"
#include "prizes/sweepstakes/SweepstakesItem.h"
#include "services/settings/RemoteSettings.h"
#include "social/broadcasts/BroadcastItem.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/cards/TournamentItem.h"
#include "tutorials/MainLobbyTutorialOverlay.h"

namespace {

constexpr bool fromWhatsHot = true;
constexpr int defaultWinValueThreshold = 100;
constexpr int defaultReindexPlacement = 1;
constexpr int tutorialScreenAboutCards = 1;

/// Makes the card for each kind of content.
struct CardMaker {
    struct Made {
        Node node;
        bool isActiveish = true;
    };

    template <class Item>
    Made Make(const auto&... arguments) const {
        const auto item = Instantiate<Item>(list);
        // Init comes before the flag below is read, as it gives the item its data. An item type
        // without isActiveish counts as active.
        item->Init(arguments...);
        if constexpr (requires { item->isActiveish; })
            return {item->GetNode(), item->isActiveish};
        else
            return {item->GetNode()};
    }

    // std::visit needs an overload for each alternative of Card::content, so a new kind of card
    // has to get one here.
    Made operator()(const WhatsHot::Machine& machine) const { return Make<InstantWinItem>(machine, fromWhatsHot); }
    Made operator()(const WhatsHot::Bingo& game) const {
        return Make<BingoItem>(game.round, game.tournament, fromWhatsHot);
    }
    Made operator()(const WhatsHot::Tournament& game) const { return Make<TournamentItem>(game, fromWhatsHot); }
    Made operator()(const SweepstakesDataModel& sweepstakes) const { return Make<SweepstakesItem>(sweepstakes); }
    Made operator()(const WhatsHot::Rotation& rotation) const {
        return Make<RotatingSweepstakesItem>(rotation.shownApart);
    }
    Made operator()(const BroadcastsDataModel& broadcast) const { return Make<BroadcastItem>(broadcast); }
    Made operator()(const FeaturedDataModel& banner) const { return Make<CarouselItem>(banner); }

    Node list;
};

template <class Item>
std::vector<Weak<Item>> CardsOf(const auto& listed) {
    std::vector<Weak<Item>> items;
    for (const auto& card : listed)
        if (const auto item = card.node.template GetComponent<Item>()) items.push_back(item);
    return items;
}

} // namespace

Routine MainLobbyOverlay::UpdateWhatsHot() {
    const Weak<MainLobbyOverlay> lobby = this;
    if (WhatsHot::IsAnythingStale()) {
        lobbyLoadingIndicator.SetActive(true);
        co_await WhatsHot::RefreshStaleLists();
        if (!lobby) co_return;
    }
    lobbyLoadingIndicator.SetActive(false);
    if (!hotListParent.ActiveInHierarchy()) co_return;
    // Both cycles begin by waiting out their interval, so neither touches the cards before the
    // build below.
    StartCardRefreshes();
    BuildWhatsHot();
}

void MainLobbyOverlay::BuildWhatsHot() {
    // The old nodes have to go at once: one that lingered would still count in ChildCount and in
    // the sibling positions used below.
    for (const ListedCard& card : std::exchange(currentWhatsHot, {}))
        card.node.DestroyNow();
    tutorialItemsToHighlight.clear();

    const auto offer = WhatsHot::Offer::Current();
    for (const WhatsHot::Card& card : WhatsHot::GameCards(offer))
        AddToWhatsHot(card);
    // Rich games move while the list holds game cards alone. The placed cards follow, so their
    // positions count in the order that results.
    ReindexPlacements();
    for (const WhatsHot::Card& card : WhatsHot::PlacedCards(offer))
        AddToWhatsHot(card);

    const auto tutorial = MainLobbyTutorialOverlay::Exist();
    if (!tutorial || !tutorial->isOnTutorial || tutorial->currentScreen != tutorialScreenAboutCards) return;
    for (const Node& card : tutorialItemsToHighlight)
        tutorial->HighlightObject(card, false);
}

void MainLobbyOverlay::AddToWhatsHot(const WhatsHot::Card& card) {
    const auto [node, isActiveish] = std::visit(CardMaker{hotListParent}, card.content);
    if (card.position >= 0) node.SetSiblingIndex(card.position);
    if (card.highlight) tutorialItemsToHighlight.push_back(node);
    currentWhatsHot.push_back({node, WhatsHot::WinValue(card), isActiveish});
}

void MainLobbyOverlay::PlaceBanners() {
    if (!hotListParent.ActiveInHierarchy()) return;
    // Node and entry go together, so that a later build does not destroy the same card again.
    std::erase_if(currentWhatsHot, [](const ListedCard& card) {
        if (!card.node.GetComponent<CarouselItem>()) return false;
        card.node.DestroyNow();
        return true;
    });
    // Banners are placed last, so that placing them again gives the order of a whole build.
    const WhatsHot::Offer banners{.carousel = InAppContentDataManager::Instance()->CarouselContent()};
    // The offer holds nothing but banners, so PlacedCards adds no second sweepstakes or broadcast
    // card.
    for (const WhatsHot::Card& card : WhatsHot::PlacedCards(banners))
        AddToWhatsHot(card);
}

/// Moves the rich games that can be played now towards the front.
void MainLobbyOverlay::ReindexPlacements() {
    const auto threshold = static_cast<float>(RemoteSettings::WinValueThreshold(defaultWinValueThreshold));
    // Rich cards take consecutive positions from here. With a placement of 1, a threshold of 100
    // and cards worth 0, 150, 100 and 500, the second stays at 1 and the fourth moves to 2, which
    // gives 0, 150, 500, 100. Exactly 100 is not enough.
    int position = std::min(RemoteSettings::ReindexPlacement(defaultReindexPlacement), hotListParent.ChildCount());
    for (const ListedCard& card : currentWhatsHot)
        if (card.isActiveish && card.winValue > threshold) card.node.SetSiblingIndex(position++);
}

/// Each cycle lapses when the tab is left, and the next build starts it again.
void MainLobbyOverlay::StartCardRefreshes() {
    // A cycle that is still running is kept, so that a rebuild does not start a second one beside
    // it.
    if (!bingoRefreshRoutine && RemoteSettings::ShouldDisplayBingo())
        bingoRefreshRoutine = StartRoutine(UpdateBingoRefresh());
    if (!tournamentRefreshRoutine) tournamentRefreshRoutine = StartRoutine(UpdateTournamentRefresh());
}

Routine MainLobbyOverlay::UpdateBingoRefresh() {
    return RepeatWhileHot(BINGO_REFRESH_INTERVAL, &MainLobbyOverlay::UpdateBingoWhatsHot);
}

Routine MainLobbyOverlay::UpdateTournamentRefresh() {
    return RepeatWhileHot(TOURNAMENT_REFRESH_INTERVAL, &MainLobbyOverlay::UpdateTournamentWhatsHot);
}

// The interval counts from the end of an update, so a slow request stretches the cycle. Visibility
// is tested after each wait, and a hidden list ends the routine.
Routine MainLobbyOverlay::RepeatWhileHot(float interval, Routine (MainLobbyOverlay::*update)()) {
    co_await Seconds(interval);
    while (hotListParent.ActiveInHierarchy()) {
        co_await (this->*update)();
        co_await Seconds(interval);
    }
}

Routine MainLobbyOverlay::UpdateBingoWhatsHot() {
    if (!WhatsHot::IsBingoStale()) co_return;
    co_await WhatsHot::RefreshStaleBingo();
    if (!hotListParent.ActiveInHierarchy()) co_return;

    // Gathered after the wait, because a build may have replaced the cards in the meantime.
    const auto cards = CardsOf<BingoItem>(currentWhatsHot);
    std::vector<std::string> shownCodes;
    shownCodes.reserve(cards.size());
    // A card without data still takes a place, since one index links cards, codes and renewed
    // games.
    for (const auto& card : cards)
        shownCodes.push_back(card->data ? card->data->reportingShortCode : "");
    const auto renewed = WhatsHot::RenewBingoCards(WhatsHot::Offer::Current(), shownCodes);
    // Cards are filled again where they stand; winValue and position remain those of the last
    // build.
    for (size_t index = 0; index < cards.size(); ++index)
        if (const auto& game = renewed[index]) cards[index]->Init(game->round, game->tournament, fromWhatsHot);
}

Routine MainLobbyOverlay::UpdateTournamentWhatsHot() {
    if (!TournamentDataManager::Instance()->TournamentsNeedsRefresh()) co_return;
    co_await TournamentDataManager::Instance()->UpdateTournamentsAsync({});
    if (!hotListParent.ActiveInHierarchy()) co_return;

    const auto cards = CardsOf<TournamentItem>(currentWhatsHot);
    const auto tournaments = WhatsHot::ListedTournaments(WhatsHot::Offer::Current());
    // Cards and tournaments share one order, since GameCards also puts the running ones before
    // those to come. With three cards and two tournaments the third card is hidden; with five
    // tournaments the last two wait for the next build.
    for (size_t index = 0; index < cards.size(); ++index) {
        cards[index]->SetActive(index < tournaments.size());
        if (index < tournaments.size()) cards[index]->Init(tournaments[index], fromWhatsHot);
    }
}

/*
 * Sets the table for a round and answers questions about its cards. `Initialize` ends what the
 * last round left pending, takes the new round from `BingoHUD`, deals the cards and prepares the
 * ball, history and prize panels. A normal start then queries the backend for the current record
 * and subscribes to further ones; the tutorial draws its own few balls instead, and a replay stops
 * once the table is set. `m_cardsInPlay`, set while dealing, limits every later check to the slots
 * that hold a card.
 */
#include "bingo/round/BingoController.h"

#include "bingo/BingoDataManager.h"
#include "bingo/results/BingoResultsController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/balls/BingoBallController.h"
#include "bingo/round/balls/BingoHistoryController.h"
#include "bingo/round/cards/BingoCard.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "bingo/round/panels/InfoTable.h"
#include "core/Text.h"
#include "services/events/EventManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"

namespace {

/// A shorter drag, as a share of the whole range, springs back.
constexpr float snapDistance = 0.15f;
/// They leave the tutorial card's middle row complete.
constexpr int tutorialBalls[] = {3, 18, 48, 63};

} // namespace

BingoController::BingoController() = default;

void BingoController::OnCreate() {
    m_cardScroll.OnBeginDrag(Guard([this] { OnScrollStartDrag(); }));
    // Once the view has finished with the release, or its own flick would carry on past the snap.
    m_cardScroll.OnEndDrag(Guard([this] { Invoke("snap", 0, [this] { OnScrollEndDrag(); }); }));
}

void BingoController::Initialize(bool isReplay) {
    const auto hud = BingoHUD::Exist();
    // Comes before the resets below, because crediting a final record that is still owed reads
    // `m_latestRecord`.
    AbandonRound();
    m_round = hud->data;
    // `QueryBingoProgress` and `Subscribe` do nothing while this is null, so it has to exist
    // before either is called.
    m_listening = std::make_unique<Tracked>();
    m_latestRecord.reset();
    m_models.clear();
    endGame = false;

    SetUpAutoDaub();
    EventManager::Instance()->RecordGameEntered("");
    background.SetSprite(BackgroundSprite());
    DealCards(hud->details);
    m_ballController->Initialize();
    m_historyController->Initialize();
    m_prizeController->Init(m_round, hud->tournament, hud->biggestActiveTournament);

    if (BingoHUD::IsTutorialRunning()) return StartTutorialRound();
    if (isReplay) return;
    m_resultsController->Close();
    // The first record that `OnBingoProgress` accepts shows the cards again and closes the loading
    // indicator.
    hud->cardsRect.SetActive(false);
    LoadingIndicatorOverlay::Instance()->Open();
    QueryBingoProgress(false, false);
    Subscribe();
}

Sprite BingoController::BackgroundSprite() const {
    if (m_round->reportingShortCode == BingoDataManager::SHOWTIME_SHORTCODE) return showtimeBackgroundSprite;
    if (m_round->reportingShortCode == BingoDataManager::PRIZEROUND_SHORTCODE) return prizeRoundBackgroundSprite;
    // The part after the last dash picks the picture: with 4 sprites, an id ending in "-10" gets
    // sprite 2. An ending that is no number gets sprite 0.
    const auto number = Text::Parse<size_t>(Text::Split(m_round->bingoId, "-").back());
    return backgroundSprites[number.value_or(0) % backgroundSprites.size()];
}

// Slots are filled without gaps, while a card keeps its number from the purchase: if cards 0 and 2
// are playable, slots 0 and 1 show them as cards 1 and 3.
void BingoController::DealCards(const BingoDetailsDataModel& details) {
    const std::vector<int> playable = BingoHUD::Exist()->PlayableCards();
    const Sprite& border =
        cardRoundSprites.at(BingoDataManager::ReportingShortCodeToIndex(m_round->reportingShortCode));
    auto hotSquares = details.hotSquareRewards;
    // There may be fewer rewards than cards; padding lets the card's index be used for both lists.
    hotSquares.resize(details.playerBingoCards.size());

    m_cardsInPlay = static_cast<int>(playable.size());
    for (int slot = 0; slot < std::ssize(m_card); ++slot) {
        if (slot < m_cardsInPlay)
            // Playable, so each of its numbers can be read.
            m_card[slot]->Init(playable[slot] + 1, *NumbersOfCard(details.playerBingoCards[playable[slot]]), border,
                               hotSquares[playable[slot]]);
        else
            m_card[slot]->Reset();
        m_card[slot]->holder.SetActive(slot < m_cardsInPlay);
    }
    m_cardScroll.SetVerticalPosition(1);
}

void BingoController::StartTutorialRound() {
    m_resultsController->UpdateVipIncentive();
    autoDaub = true;
    int left = BingoModel::ballCount;
    for (const int number : tutorialBalls)
        AddBall(BingoModel(number), --left, true);
    // `SingleDrawCheck` read the flag as each ball was drawn, so the daubs already started still
    // land after their delay.
    autoDaub = false;
    EnableButtons(true);
}

std::span<const Weak<BingoCard>> BingoController::CardsInPlay() const {
    return std::span(m_card).first(m_cardsInPlay);
}

bool BingoController::AllCardsHaveBingo() const {
    // Would be true with no cards at all, but `BingoHUD::FinishInit` leaves before dealing if none
    // is playable.
    return std::ranges::all_of(CardsInPlay(), &BingoCard::isBingo);
}

bool BingoController::AnyCardHasBingo() const {
    return std::ranges::any_of(CardsInPlay(), &BingoCard::isBingo);
}

void BingoController::EnableButtons(bool enable) {
    for (const auto& card : m_card)
        card->bingoButton.SetInteractable(enable);
}

bool BingoController::AreResultsShown() const {
    return m_resultsController->IsActive();
}

bool BingoController::ResultsAreLocalOnly() const {
    return m_resultsController->resultsLocalOnly;
}

void BingoController::OnClickInfoTable() {
    m_infoTable->Open();
}

void BingoController::OnScrollStartDrag() {
    startingPositon = m_cardScroll.VerticalPosition();
}

void BingoController::OnScrollEndDrag() {
    const float distance = startingPositon - m_cardScroll.VerticalPosition();
    m_cardScroll.StopMovement();
    // From 1, a drag to 0.8 gives a distance of 0.2 and snaps to 0; a drag to 0.9 gives 0.1 and
    // returns to 1.
    m_cardScroll.SetVerticalPosition(distance <= -snapDistance ? 1 : distance >= snapDistance ? 0 : startingPositon);
}

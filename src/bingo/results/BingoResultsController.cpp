/*
 * Switches the panel over the cards between its two faces and fills the results face. ShowFace
 * resets what the faces share, so both openings call it before they fill in their own parts.
 * OpenEndResults tallies the round into m_total, shows it and, unless the opening is local,
 * credits it and starts the routine that leads to the next round. Progress that arrives while the
 * results show refreshes the winners through UpdateResultsInProgress.
 */
#include "bingo/results/BingoResultsController.h"

#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoPlaces.h"
#include "bingo/results/BingoWinnings.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "store/IAPManager.h"

namespace {

int RowLimit() {
    return RemoteSettings::BingoWinnerDisplayLimit(100);
}

} // namespace

void BingoResultsController::ShowFace(Face face) {
    m_face = face;
    const bool isResults = face == Face::Results;
    // A countdown left running would tick on behind the results and, at its end, close the panel.
    countdownRoutine.Stop();
    titleText.SetText(isResults ? "BINGO RESULTS!" : "COMING UP NEXT");
    UpdateVipIncentive();
    winnerGroup.SetActive(true);
    ::SetActive<Node>({rewardsGroup, disclaimerText}, isResults);
    countdownGroup.SetActive(!isResults);
    ::SetActive<Node>({tournamentGroup, emptyRewardsObject}, false);
    // Both faces build their rows in this list, and ShowWinners reuses rows by index, so prize
    // rows left here would be taken for winners' rows.
    bingoWinners.Clear();

    // Both faces need a live HUD with its controller.
    const auto prizePanel = BingoHUD::Exist()->controller->m_prizeController;
    const bool showsRankings = isResults || BingoHUD::Exist()->ShownTournament();
    prizePanel->SetOpenTab(showsRankings ? BingoPrizeController::Tab::Rankings : BingoPrizeController::Tab::Winners);
    prizePanel->HideWinnerRibbons();

    const auto bingo = BingoDataManager::Instance();
    for (int index = 0; index < std::ssize(cardObjects); ++index)
        cardObjects[index].SetActive(index < bingo->NumberCards());
    cardsPlayingText.SetText(Format("{0} Card{1}", bingo->NumberCards(), bingo->NumberCards() >= 2 ? "s" : ""));
    bettingTierIcon.SetActive(bingo->BingoTier == "HIGH_LIMIT" || bingo->BingoTier == "HIGH_ROLLER");
    bettingTierIcon.SetSprite(PlayerDataManager::Instance()->GetTierIcon(bingo->BingoTier));
    SetActive(true);
    GoToTopOfWinnersList();
}

void BingoResultsController::UpdateVipIncentive() {
    topVipIncentiveText.SetText(
        Format("Want more cards ad-free + {0}?", RemoteSettings::VIPGivesAutoDaub() ? "auto daub" : "daub hints"));
    topVipIncentive.SetActive(IAPManager::Instance()->ShowMetalVIP &&
                              PlayerDataManager::Instance()->IsLowerThanVIPOfMetal(VIPType::GOLD));
}

void BingoResultsController::OpenEndResults(const BingoProgressDataModel& finalProgress, bool localOnly) {
    const auto hud = BingoHUD::Exist();
    resultsLocalOnly = localOnly;
    ShowFace(Face::Results);
    AudioManager::Instance()->PlaySound("result2");

    // Kept in a member because ShowSwapped changes it later, as prizes are swapped.
    m_total = BingoWinnings::Tally(*hud->data, finalProgress, *hud->prizesTrack);
    rewards->InitPrizeReward(m_total.prize, m_total.showCashAmount);
    rewardsGroup.Set("pending", m_total.pending);
    // With a limit of 100, a table of 99 places is titled "WINNERS!" and one of 100 "TOP 100
    // WINNERS".
    const std::optional<int> places = BingoPlaces::Count(hud->data->tier1Prize);
    // Without a table that can be read, the list's own length says whether it holds every winner.
    const bool listsAll = places ? *places < RowLimit() : std::ssize(finalProgress.winnersList) <= RowLimit();
    bingoWinnerTitle.SetText(listsAll ? "WINNERS!" : Format("TOP {0} WINNERS", RowLimit()));
    UpdateResultsInProgress(finalProgress);
    // Wherever the player placed, the player's row is what the player looks for.
    if (const auto own = bingoWinners.FirstOwn()) bingoWinnersScroll.Reveal(own->GetNode());
    // A local opening keeps the count of bingos left that UpdateResultsInProgress has just
    // written.
    if (localOnly) return;

    smallCountdownText.SetText("Next Round Starting Soon");
    emptyRewardsObject.SetActive(rewards->PrizeCount() < 1);
    BingoWinnings::Credit(finalProgress, hud->ShownTournament() != nullptr);
    // While the handle holds a routine, opening the results again starts no second one, which
    // would fetch and play out the prizes twice.
    if (!nextRoundRoutine) nextRoundRoutine = StartRoutine(LeadToNextRound(m_total.NeedsFulfillment()));
}

void BingoResultsController::UpdateResultsInProgress(const BingoProgressDataModel& progress) {
    // On the other face the list holds the prize table.
    if (m_face != Face::Results) return;
    const auto hud = BingoHUD::Exist();
    const int winners = static_cast<int>(progress.winnersList.size());
    // Of places that cannot be counted, no count of the bingos left.
    const std::optional<int> places = BingoPlaces::Count(*hud->data, hud->tournament);
    // With 5 places and 4 winners, 1 is left; more winners than places give 0, not a negative
    // count.
    const int left = std::max(places.value_or(0) - winners, 0);
    smallCountdownText.SetText(places ? Format("Prizes Awarded in {0} {1}", left, left == 1 ? "Bingo" : "Bingos")
                                      : std::string());
    bingoWinners.ShowWinners(bingoWinnerPrefab, progress, RowLimit(), true);
}

void BingoResultsController::Close() {
    resultsLocalOnly = false;
    SetActive(false);
}

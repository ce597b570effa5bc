/*
 * Takes in the round's records and carries the round to its results. Query replies and pushed
 * messages both go through `OnRecord`, which refuses what cannot be read, and on to
 * `OnBingoProgress`, which drops outdated records and updates the panels, balls and results. A
 * final record ends the subscription and opens the end results after a wait; if all cards have
 * their bingo before that, local results open early. `m_owesFinalResults` marks a final record
 * whose results have not opened yet, so that `AbandonRound` can credit it.
 */
#include "backend/AWSController.h"
#include "bingo/BingoDataManager.h"
#include "bingo/results/BingoResultsController.h"
#include "bingo/results/BingoWinnings.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Tarvel.h"

namespace {

constexpr float finalResultsDelay = 2;
constexpr float earlyResultsDelay = 4;

} // namespace

// Without `handleErrors` a failed query is not the end: a pushed record may still come before the
// timeout.
void BingoController::QueryBingoProgress(bool showErrorPrompts, bool handleErrors) {
    if (!m_listening || BingoHUD::IsTutorialRunning()) return;
    const auto onReply = m_listening->Guard([=, this](const Json& reply) {
        const Json& record = Member(Member(reply, "data"), BingoDataManager::BINGO_QUERY_METHODNAME);
        if (AWSResponseModels::Succeeded(reply) && record.is_object() && OnRecord(record)) return;
        if (handleErrors)
            BingoHUD::Exist()->LeaveAfterFailure(showErrorPrompts);
        else
            StartRoutine(GiveUpUnlessRecordComes());
    });
    StartRoutine(AWSController::Instance()->SignedQueryAsync(
        "", BingoDataManager::GetBingoQueryString(m_round->bingoId), onReply));
}

void BingoController::Subscribe() {
    if (!m_listening) return;
    // Other errors are passed over, and the round waits for the next message.
    const auto onMessage = m_listening->Guard([this](const Json& message) {
        if (AWSResponseModels::Succeeded(message))
            OnRecord(message);
        else if (FromJson<AWSResponseModels::ErrorResponseModel>(message).errorCode == "Websocket failed to connect.")
            BingoHUD::Exist()->LeaveAfterFailure(true);
    });
    StartRoutine(
        AWSController::Instance()->SubscribeAsync(BingoDataManager::GetBingoSubscriptionString(m_round->bingoId),
                                                  BingoDataManager::BINGO_SUBSCRIPTION_METHODNAME, onMessage));
}

Routine BingoController::GiveUpUnlessRecordComes() {
    co_await Seconds(AWSController::defaultTimeout);
    // Any record accepted during the wait, from whichever source, keeps the player in the round.
    if (!m_latestRecord) BingoHUD::Exist()->LeaveAfterFailure(true);
}

bool BingoController::OnRecord(const Json& json) {
    BingoProgressDataModel record = FromJson<BingoProgressDataModel>(json);
    if (!record.ProcessInnerJson().IsReadable()) {
        Tarvel::Log(Format("BingoController||OnRecord: refused a record of round {0} that cannot be read whole",
                           m_round->bingoId));
        return false;
    }
    if (IsActive()) OnBingoProgress(record);
    // Also true while the screen is inactive and the record goes unused, so that the query does
    // not count it as a failure.
    return true;
}

/// The query's reply can be overtaken by a push.
bool BingoController::IsOutdated(const BingoProgressDataModel& record) const {
    // A final record is taken even if it lists less. Otherwise, after one with 20 balls, a record
    // with 19 is dropped and another with 20 still passes.
    if (!m_latestRecord || record.roundHasEnded) return false;
    return record.Balls().size() < m_latestRecord->Balls().size() ||
           record.winnersList.size() < m_latestRecord->winnersList.size();
}

void BingoController::OnBingoProgress(const BingoProgressDataModel& record) {
    // `EndRound` clears `m_listening`, so nothing that comes after the final record gets past this
    // line.
    if (!m_listening || IsOutdated(record)) return;
    m_latestRecord = record;
    BingoHUD::Exist()->cardsRect.SetActive(true);
    if (const auto spinner = LoadingIndicatorOverlay::Exist(); spinner && !spinner->IsClosing()) spinner->Close();
    m_prizeController->UpdateData(record, false);
    if (AreResultsShown()) m_resultsController->UpdateResultsInProgress(record);

    // Such a record feeds the view of the next round and draws no balls.
    if (record.ballDropSeconds.Number() >= 1) {
        if (AreResultsShown()) return m_resultsController->UpdateNextRoundProgress(record);
        return m_resultsController->OpenNextRound(m_round, std::nullopt, &record);
    }
    EnableButtons(true);
    AddNewBalls(record);
    if (record.roundHasEnded)
        EndRound(record);
    else if (AllCardsHaveBingo() && !openResultsRoutine && !AreResultsShown())
        openResultsRoutine = StartRoutine(OpenEndResultsOnDelay(earlyResultsDelay, record, true));
}

void BingoController::EndRound(const BingoProgressDataModel& record) {
    StopBingoProgress();
    // Early local results still waiting would otherwise open later and clear `m_owesFinalResults`,
    // though the final ones had not been shown.
    openResultsRoutine.Stop();
    m_owesFinalResults = true;
    // Players on this list are told of their refund first, and the results follow from the prompt.
    if (std::ranges::count(record.roundHasEndedPlayers, PlayerDataManager::Instance()->PlayerId()) == 0) {
        openResultsRoutine = StartRoutine(OpenEndResultsOnDelay(finalResultsDelay, record, false));
        return;
    }
    PromptOverlay::Instance()->Open(
        "Bingo Round Ended", "The bingo round that you were joining has ended, the cost of entry has been refunded.",
        Guard([this, record] {
            // If the round was left while the prompt was open, `AbandonRound` has already credited
            // the record and cleared the flag.
            if (m_owesFinalResults) openResultsRoutine = StartRoutine(OpenEndResultsOnDelay(0, record, false));
        }));
}

// The record is taken by value, since a reference could dangle once the routine has waited.
Routine BingoController::OpenEndResultsOnDelay(float seconds, BingoProgressDataModel record, bool localOnly) {
    co_await Seconds(seconds);
    endGame = true;
    // From here on `AbandonRound` no longer credits this record.
    m_owesFinalResults = false;
    EnableButtons(false);
    // Others may have won during the wait.
    m_resultsController->OpenEndResults(localOnly && m_latestRecord ? *m_latestRecord : record, localOnly);
    EventManager::Instance()->Record_Bingo_EndRound(m_round->reportingShortCode, m_round->bingoId,
                                                    static_cast<int>(record.Balls().size()),
                                                    static_cast<int>(record.moneyballsList.size()));
}

void BingoController::StopBingoProgress() {
    m_listening.reset();
    AWSController::Instance()->UnSubscribeAsync(false);
}

// Can be called repeatedly, as on closing and again on the next entry: the exchange clears the
// flag, so a record is credited once. Routines stop first, or waiting results could still open. It
// asks `BingoHUD` for the tournament, so call it before the old round is replaced there.
void BingoController::AbandonRound() {
    m_listening.reset();
    StopAllRoutines();
    m_resultsController->StopAllRoutines();
    if (std::exchange(m_owesFinalResults, false) && m_latestRecord)
        BingoWinnings::Credit(*m_latestRecord, BingoHUD::Exist()->ShownTournament() != nullptr);
}

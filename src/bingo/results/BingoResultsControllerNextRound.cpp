/*
 * Shows the coming round on the results panel and runs its countdown. With a progress record,
 * OpenNextRound counts down to the first ball; without one it opens the card selection, which may
 * also choose a tournament. Either way it then lists the prizes. Later progress records restart a
 * countdown that has drifted, and at its end AnimateCountdown enables the buttons and closes the
 * panel. The time left is one field, shared by the routine, the progress updates and the focus
 * handler.
 */
#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoPlaces.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/results/BingoResultsController.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/BingoHaptics.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "shell/audio/AudioManager.h"

namespace {

// A record with 1 second left still opens at 3, so the audible ticks play in full: 3, 2, 1, then
// "Now!".
constexpr int shortestCountdown = 3;
constexpr double audibleSeconds = 3;
constexpr double driftAllowed = 3;
constexpr TimeSpan oneSecond = TimeSpan::FromMilliseconds(1000);
/// The backend sets the number of places, and each one is a row to build.
constexpr int mostPlacesListed = 500;

/// Nothing of a share that cannot be read.
std::string Share(const Count<int>& percent) {
    const std::optional<int> share = percent.Number();
    // A whole share goes without saying; 25 gives "(25%)".
    return !share || *share == 100 ? "" : Format("({0}%)", *share);
}

// A lone minimum has no number; of several, the one at index 1 reads "Guaranteed Minimum 2",
// followed by its share.
BingoProgressWinnerDataModel GuaranteedMinimum(const std::vector<PrizeDataModel>& prizes, size_t index) {
    const PrizeDataModel& prize = prizes[index];
    return {.playerName = Format("Guaranteed Minimum {0} {1}", prizes.size() == 1 ? "" : std::to_string(index + 1),
                                 Share(prize.percent)),
            .prize = prize};
}

} // namespace

void BingoResultsController::OpenNextRound(BingoRoundPtr data,
                                           const std::optional<std::vector<BingoCardDataModel>>& prizeCards,
                                           const BingoProgressDataModel* progress) {
    const auto hud = BingoHUD::Exist();
    BingoTournamentPtr tournament = hud->ShownTournament();
    ShowFace(Face::NextRound);
    countdownTitle.SetText("NEXT ROUND STARTS:");
    countdownText.SetText("Soon!");
    // Set before OpenCardSelection, which reads the round from the HUD.
    hud->data = data;
    if (prizeCards) BingoDataManager::Instance()->SetPrizeCards(*prizeCards);

    // Only a countdown's ticks refresh this text, so without a record it stays hidden, even if a
    // tournament is chosen below.
    tournamentEndsIn.SetActive(progress && tournament);
    if (progress) {
        m_tournamentEnd = tournament ? DateTime::FromUnixMilliseconds(tournament->endEpoch) : DateTime();
        // A record that comes this far can be read (`BingoController::OnRecord`).
        StartCountdown(std::max(*progress->ballDropSeconds.Number(), shortestCountdown));
    } else if (const BingoTournamentPtr offered = OpenCardSelection()) {
        tournament = offered;
    }
    // Comes last, since the card selection may have put another tournament in place of the first.
    ShowPrizeTables(*data, tournament);
}

/// Gives the tournament that the coming round is offered with.
BingoTournamentPtr BingoResultsController::OpenCardSelection() {
    const auto hud = BingoHUD::Exist();
    const auto bingo = BingoDataManager::Instance();
    int maxCards = BingoDataManager::mostCards;
    // A ticket round offers no more cards than the player's prize round cards, with mostCards as
    // the ceiling, and clears both tournaments in the HUD.
    if (hud->data->IsTicketRound()) {
        maxCards = std::clamp(bingo->NumberOfPrizeRoundCards(), 0, maxCards);
        hud->tournament = hud->biggestActiveTournament = nullptr;
    } else if (const auto active = bingo->GetActiveBingoTournaments();
               !hud->tournament && !active.empty() && !active.front()->requiresGoldenTicket) {
        // Only the front of the active list is considered, and it never replaces a tournament that
        // is already set.
        hud->tournament = active.front();
    }
    BingoMenuOverlay::Instance()->OpenWithGame(hud->data, hud->tournament, maxCards);
    return hud->tournament;
}

// A table that cannot be read lists none of its rows, and the list says that the prizes are still to come.
void BingoResultsController::ShowPrizeTables(const BingoItemDataModel& round, const BingoTournamentPtr& tournament) {
    tournamentGroup.SetActive(tournament != nullptr);
    bingoRanking.Clear();
    bingoWinnerTitle.SetText("ROUND PRIZES:");
    const int places = std::min(BingoPlaces::Count(round, tournament).value_or(0), mostPlacesListed);
    // Places count from 1. What PrizeFor gives is dereferenced at once, so the loop must stay
    // within the places just counted.
    for (int place = 1; place <= places; ++place)
        bingoWinners.Add(bingoPrizePrefab).Init(*BingoPlaces::PrizeFor(round, tournament, place), place);

    // A tournament's table fills the ranking list beside the round's prizes. The guaranteed
    // minimums show only without a tournament, below the round's places in the same list.
    if (tournament) {
        const BingoPrizeTable& prizes = tournament->tier1Prize;
        for (int place = 1; place <= std::min(BingoPlaces::Count(prizes).value_or(0), mostPlacesListed); ++place)
            bingoRanking.Add(bingoPrizePrefab).Init(*BingoPlaces::PrizeFor(prizes, place), place);
    } else if (const auto* minimums = round.tier2Prize.Rows()) {
        // Rank 0 makes a row of no place: no ribbon, and "N/A" for its rank.
        for (size_t index = 0; index < minimums->size(); ++index)
            bingoWinners.Add(bingoPrizePrefab).Init(GuaranteedMinimum(*minimums, index), 0, nullptr);
    }
}

void BingoResultsController::UpdateNextRoundProgress(const BingoProgressDataModel& progress) {
    const int seconds = *progress.ballDropSeconds.Number();
    // While the clock shows 10, a record of 7 or 13 changes nothing and one of 14 restarts the
    // count, so small delays do not make the display jump.
    if (std::abs(seconds - countdown.TotalSeconds()) > driftAllowed) StartCountdown(seconds);
}

void BingoResultsController::StartCountdown(int seconds) {
    countdown = TimeSpan::FromSeconds(seconds);
    // Two routines at once would both take seconds from the same field.
    countdownRoutine.Stop();
    countdownRoutine = StartRoutine(AnimateCountdown());
}

Routine BingoResultsController::AnimateCountdown() {
    // Zero gets a tick of its own: from 1 the text reads "1", then "Now!", and a second later the
    // panel closes. The field is read afresh after each wait, so a value cut by OnApplicationFocus
    // counts from there; if that leaves nothing, the loop ends without a "Now!".
    for (;; countdown = countdown - oneSecond) {
        ShowCountdownTick();
        co_await Seconds(1);
        if (countdown <= TimeSpan()) break;
    }
    const auto round = BingoHUD::Exist()->controller;
    round->EnableButtons(true);
    round->m_prizeController->SetOpenTab(BingoPrizeController::Tab::Winners);
    Close();
}

void BingoResultsController::ShowCountdownTick() {
    const bool isDue = countdown <= TimeSpan();
    countdownTitle.SetText(isDue ? "NEXT ROUND STARTS:" : "NEXT ROUND STARTS IN:");
    countdownText.SetText(isDue ? "Now!" : ToText(countdown.TotalSeconds(), "F0"));
    if (countdown.TotalSeconds() <= audibleSeconds) {
        AudioManager::Instance()->PlaySound(isDue ? "bingo_start" : "bingo_countdown");
        Vibrate(isDue ? &Haptics::HeavyImpact : &Haptics::MediumImpact);
    }
    const TimeSpan tournamentCountdown = m_tournamentEnd - Clock::UtcNow();
    tournamentEndsIn.SetText(tournamentCountdown > TimeSpan() ? Format("ENDS IN {0}", EndsInString(tournamentCountdown))
                                                              : "ENDING SOON!");
    countdownTextParent.Reactivate();
}

std::string BingoResultsController::EndsInString(TimeSpan span) {
    // 36 hours read "1 DAY". Exactly 24 hours are not more than a day and read "24:00:00", as the
    // total hours do not wrap.
    if (span.TotalDays() > 1) return Format("{0} {1}", span.Days(), span.Days() > 1 ? "DAYS" : "DAY");
    if (span <= TimeSpan()) return "N/A";
    return Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

void BingoResultsController::OnApplicationFocus(bool hasFocus) {
    // An end time, not the time away: a desktop keeps ticking while it is minimised.
    const auto end = std::exchange(m_endWhenPaused, std::nullopt);
    // Focus lost at 10 seconds stores an end 10 seconds ahead. After 4 seconds away, a countdown
    // that stood still drops to 6, while one that kept ticking is already there and is not cut
    // twice.
    if (!hasFocus && countdownRoutine) m_endWhenPaused = Clock::UtcNow() + countdown;
    if (hasFocus && end && countdown > TimeSpan()) countdown = std::min(countdown, *end - Clock::UtcNow());
}

/*
 * Runs the display of one tournament round: credits, standings, countdown and the rotating prizes.
 * Init takes a round and starts its routines, UpdateData takes a spin's reply, and EndTournament
 * opens the result prompt, from which the player returns to the lobby or goes through PlayAgain to
 * TournamentDataManager::JoinTournament. Init must run before the prize display is used, since
 * that reads `details` unchecked. `details` is shared, so the rank and rebuy status written here
 * reach every holder of the object. Credits without a value are unknown, which is not the same as
 * zero.
 */
#include "tournaments/TournamentHUD.h"

#include "backend/models/SpinModels.h"
#include "core/Format.h"
#include "core/Text.h"
#include "engine/Tween.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "prizes/display/PrizingDisplay.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/support/Tarvel.h"
#include "tournaments/SlotsTournamentRanking.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentRules.h"
#include "tutorials/PostGameTutorialOverlay.h"

using namespace TournamentRules;

namespace {

// Serves as both the length of the fade and the time waited for it; the two must match.
constexpr float prizeFadeSeconds = 0.35f;
constexpr float secondsBeforePlayingAgain = 0.25f;

} // namespace

TournamentHUD::TournamentHUD() = default;

void TournamentHUD::Init(std::shared_ptr<ActiveTournamentDataModel> _details, const TournamentData& _data) {
    details = std::move(_details);
    data = _data;
    didFullyFinishTournament = false;
    // A new round: credits that cannot be read are not known, and its first spin's reply sets them.
    coins = BalanceOf<uint64_t>(data.balanceCur3);
    if (!coins) Tarvel::Log("TournamentHUD||Init: credits of " + ForLog(data.balanceCur3), "WARN", "red", true);
    TopBarHUD::Instance()->UpdateCoins(false);

    // The last round may have been stopped in the middle of a fade, which would leave the new
    // prize partly transparent.
    Tween::Stop(m_prizeGroup);
    m_prizeGroup.SetAlpha(1);
    ShowPrize(PaysCash(details->tier1Prize) ? poolIndex : 0);
    // ShowPlayers fills only the rows that have a player, so the rest are emptied here: with 10
    // rows and 4 players, rows 4 to 9.
    for (size_t row = data.topPlayersList.size(); row < topPlayers.size(); ++row)
        topPlayers[row]->InitializeEmpty();
    ShowPlayers();
    OpenLeftPanel();

    // Must be set before the countdown starts, since its first act is to show this time and, at
    // zero or below, to end the round.
    endsIn = TimeUntil(details->endEpoch);
    StartCountdown();
    currentRotatePrizesRoutine.Stop();
    currentRotatePrizesRoutine = StartRoutine(RotatePrizesRoutine());
    // Stopped whether or not the new round is progressive, or the old round's routine would go on
    // writing over a fixed prize.
    currentProgressiveCashIncreaseRoutine.Stop();
    if (details->isProgressive) currentProgressiveCashIncreaseRoutine = StartRoutine(ProgressiveCashIncreaseRoutine());
}

void TournamentHUD::AddCoins(uint64_t amount) {
    // An unknown balance stays unknown: adding to it would pass off the amount as the whole.
    if (!coins) return;
    *coins += amount;
    TopBarHUD::Instance()->UpdateCoins(true);
}

// Takes away no more than there is, because the credits are unsigned: 50 less 80 gives 0 and does
// not wrap to a huge number.
void TournamentHUD::MinusCoins(uint64_t amount) {
    if (!coins) return;
    *coins -= std::min(*coins, amount);
    TopBarHUD::Instance()->UpdateCoins(true);
}

void TournamentHUD::UpdateData(const AWSResponseModels::SpinDataModel& _data) {
    // A balance that the reply left out, spoilt or put below zero leaves the credits not known, so that no bet is
    // refused and no round ended for them: the next reply sets them.
    coins = BalanceOf<uint64_t>(_data.coins);
    if (!coins)
        Tarvel::Log("TournamentHUD||UpdateData: refused a balance of " + ForLog(_data.coins), "WARN", "red", true);
    // A count or a standing that the reply spoils leaves the one shown before: a player row is read whole.
    if (!_data.numParticipants.Spoilt()) data.numParticipants = _data.numParticipants;
    // One spoilt row refuses the whole new list, so that rows from two different standings are
    // never shown together.
    if (std::ranges::none_of(_data.topPlayersList, &TournamentPlayerData::Spoilt))
        data.topPlayersList = _data.topPlayersList;
    ShowPlayers();
}

void TournamentHUD::ShowPlayers() {
    const std::optional<int> players = data.numParticipants.Number();
    // An unreadable count clears the text instead of showing a number that may be wrong.
    m_activePlayerText.SetText(players ? ToText(*players) : std::string());
    for (size_t row = 0; row < std::min(topPlayers.size(), data.topPlayersList.size()); ++row)
        topPlayers[row]->UpdateData(data.topPlayersList[row]);
}

void TournamentHUD::OpenLeftPanel() {
    tournamentBtn.SetActive(false);
    leftPanel.Set("open", true);
}

void TournamentHUD::CloseLeftPanel() {
    leftPanel.Set("open", false);
    infoBtn.SetOn(false);
    tournamentBtn.SetActive(true);
}

void TournamentHUD::OpenCloseRightPanel(bool open) {
    rightPanel.Set("open", open);
}

void TournamentHUD::OnDisable() {
    // The countdown stops while the HUD is disabled, so the moment is noted for OnEnable to take
    // off the time spent away.
    pauseTime = Clock::UtcNow();
    currentCountdownTimer.Stop();
}

void TournamentHUD::OnEnable() {
    // Nothing is left to count when the time has already run out.
    if (endsIn <= TimeSpan()) return;
    // With 300 seconds left and 40 spent away, 260 remain. If more time passed than was left, this
    // goes below zero and the countdown's first step ends the round.
    endsIn = endsIn - (Clock::UtcNow() - pauseTime);
    StartCountdown();
}

void TournamentHUD::StartCountdown() {
    // Two countdowns at once would each take a second off the same `endsIn`, so the old one goes
    // first.
    currentCountdownTimer.Stop();
    currentCountdownTimer = StartRoutine(CountdownTimer());
}

/// Running out between two ticks ends nothing: the backend refuses the next spin.
Routine TournamentHUD::CountdownTimer() {
    // From 2 seconds the loop shows 2 and 1 and then reaches exactly 0, where EndsInString ends
    // the round. From 2.5 it goes 1.5, 0.5 and then -0.5, which leaves the loop without that call.
    do {
        m_timerText.SetText(EndsInString());
        // Above one day the text counts in days, so it is written once and the ticking stops.
        if (endsIn.TotalDays() > 1) co_return;
        co_await Seconds(1);
        endsIn = endsIn - TimeSpan::FromSeconds(1);
    } while (endsIn >= TimeSpan());
}

// More than a getter: at zero or below it also ends the tournament, so it must not be called just
// to read the text. A day and a half reads "1 Day Left"; exactly one day is already shown as a
// clock.
std::string TournamentHUD::EndsInString() {
    if (endsIn.TotalDays() > 1) return Format("{0} Day{1} Left", endsIn.Days(), endsIn.Days() > 1 ? "s" : "");
    if (endsIn > TimeSpan()) return ClockText(endsIn);
    EndTournament("time");
    return "Ended";
}

void TournamentHUD::ShowPrize(int index) {
    // Tells ProgressiveCashIncreaseRoutine which prize is on screen. `currentPrizeIndex` differs
    // from it during a fade-out, when it already names the next prize.
    shownPrizeIndex = index;
    const Prizes& prizes = details->tier1Prize;
    if (index == poolIndex) {
        prizeTitle.SetText("PRIZE POOL");
        // An unreadable pool is passed on as unreadable and not as 0, which would claim that there
        // is no cash.
        const auto pool = CashPool(prizes);
        prizeDisplay->InitTopPrize(PrizeDataModel{.cur1 = pool ? Amount<float>(*pool) : Amount<float>::Unreadable()},
                                   true);
    } else {
        // Places are counted from 0 here and ranks from 1.
        prizeTitle.SetText(Text::ToUpper(SpriteStorage::GetRankString(index + 1).text) + " PLACE");
        prizeDisplay->InitTopPrize(PrizeAtPlace(prizes, index), true);
    }
}

// Steps through the places until either the number of places or the remote limit is reached, then
// starts over. With 5 places and a limit of 3, index 2 is followed by the pool, or by 0 where no
// cash is paid. Places that cannot be read count as none.
int TournamentHUD::NextPrizeIndex() const {
    const int64_t places = Places(details->tier1Prize).value_or(0);
    const int next = currentPrizeIndex + 1;
    if (next < places && next < RemoteSettings::TournamentNumberOfRotatingPrizes()) return next;
    return PaysCash(details->tier1Prize) ? poolIndex : 0;
}

Routine TournamentHUD::RotatePrizesRoutine() {
    while (true) {
        co_await Seconds(SWAP_TIMING);
        currentPrizeIndex = NextPrizeIndex();
        // The prize is swapped only between the two fades, while it is fully transparent.
        co_await FadePrize(0);
        ShowPrize(currentPrizeIndex);
        co_await FadePrize(1);
    }
}

Routine TournamentHUD::FadePrize(float alpha) {
    Tween::Fade(this, m_prizeGroup, alpha, {.time = prizeFadeSeconds, .ease = Ease::Linear});
    // The fade is started but not awaited, so its length is waited out here, and then the end of
    // the frame.
    co_await Seconds(prizeFadeSeconds);
    co_await EndOfFrame();
}

Routine TournamentHUD::ProgressiveCashIncreaseRoutine() {
    while (PaysCash(details->tier1Prize)) {
        const auto manager = TournamentDataManager::Instance();
        // Only the pool and first place are redrawn as growing; other places keep the text that
        // ShowPrize gave them. The count is checked because front() needs a prize to be there.
        if (prizeDisplay->PrizeCount() > 0 && shownPrizeIndex <= 0)
            prizeDisplay->CurrentPrizes().front()->amount.SetText(
                shownPrizeIndex == poolIndex ? manager->GetProgressivePrizePoolString(*details)
                                             : manager->GetProgressivePrizeString(*details, 0));
        co_await NextFrame();
    }
}

void TournamentHUD::EndTournament(const std::string& reason) {
    if (!details) return;
    const auto row = std::ranges::find_if(data.topPlayersList, &TournamentPlayerData::isPlayer);
    // The player may be missing from the list of top players; then the rank last stored in the
    // details stands in.
    const auto own = row == data.topPlayersList.end() ? TournamentPlayerData{.rank = details->playersRank} : *row;
    OpenResultPrompt(reason, own);

    // Keeps CheckIfFinishedTournamentFully from turning the status set on the next line back into
    // one to resume.
    didFullyFinishTournament = true;
    details->rebuyStatus = joinAgain;
    if (!own.rank.Spoilt()) details->playersRank = own.rank;
    EventManager::Instance()->Record_Slots_TournamentSubmit(details->tournamentId, own.score.Number(),
                                                            own.rank.Number(), reason);
}

void TournamentHUD::OpenResultPrompt(const std::string& reason, const TournamentPlayerData& own) {
    const std::optional<uint64_t> score = own.score.Number();
    const std::optional<int> rank = own.rank.Number();
    // A standing that cannot be read is left unsaid.
    const std::string standing =
        score && rank ? Format("\nYour score is {0} and\nyou're currently ranked {1}.", Grouped(*score), *rank) : "";
    if (reason == "time")
        return PromptOverlay::Instance()->Open("Tournament Complete", "The tournament has ended!" + standing,
                                               GoBackToLobby);
    // Below zero allows buy-ins without limit, 0 allows none, and 3 with 3 used is at the limit.
    // With 3 allowed and 2 used the question may follow; with 3 allowed and the used count
    // unreadable, the round ends without an offer.
    const std::optional<int> allowed = details->rebuyCount.Number(), used = details->currentRebuyCount.Number();
    if (allowed && (*allowed == 0 || (*allowed > 0 && used && *used >= *allowed)))
        return PromptOverlay::Instance()->Open(limitTitle, limitMessage, GoBackToLobby);

    const std::string message = "You're out of credits!" + standing;
    // Buy-ins that cannot be read may all be used: another is not offered.
    const bool mayBuyAgain = allowed && (*allowed < 0 || used);
    // Funds are checked before asking, so a player who cannot pay is not invited to play again.
    if (!mayBuyAgain || !TournamentDataManager::CanBuyIn(*details))
        return PromptOverlay::Instance()->Open("Round Complete", message, GoBackToLobby);
    PromptQuestionOverlay::Instance()->Open("Round Complete", message + "\nWant to play again?", "Yes!", "No",
                                            Guard([this] { StartRoutine(PlayAgain()); }), GoBackToLobby, false, true);
}

Routine TournamentHUD::PlayAgain() {
    PostGameTutorialOverlay::Instance()->OpenFromPlacement("tournament");
    // Each wait holds the new join back until the screen before it has gone.
    co_await Until([] { return !PostGameTutorialOverlay::IsShown(); });
    co_await Seconds(secondsBeforePlayingAgain);
    // The next question uses the same screen as the one just answered.
    co_await Until([] { return !PromptQuestionOverlay::IsShown(); });
    // `timeOverride` is false, so a tournament close to its end brings up the warning again.
    TournamentDataManager::Instance()->JoinTournament(details, false);
}

void TournamentHUD::GoBackToLobby() {
    TopBarHUD::Instance()->OnClickBack();
    PostGameTutorialOverlay::Instance()->OpenFromPlacement("tournament");
}

void TournamentHUD::CheckIfFinishedTournamentFully() {
    // Marks an unfinished round so that the next JoinTournament goes straight to its details
    // without asking for payment. A round that EndTournament has closed keeps its own status.
    if (details && !didFullyFinishTournament) details->rebuyStatus = resume;
}

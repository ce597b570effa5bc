/*
 * Keeps the side panel in step with a round, from the setup in Init to each record passed to
 * UpdateData. Init has to run first: the prize lookup dereferences data, and later updates read
 * the tournament and totalPrizes that it settles. The length of the winner list then decides the
 * bingos left, the prize on show and the sounds. Rankings come from the tournament's leaderboard,
 * not from the records.
 */
#include "bingo/round/panels/BingoPrizeController.h"

#include "bingo/BingoDataManager.h"
#include "bingo/data/BingoPlaces.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/panels/WinnerNotes.h"
#include "core/Format.h"
#include "engine/Tween.h"
#include "engine/world/Random.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "tutorials/BingoTutorialOverlay.h"

namespace {

constexpr float halfFlipSeconds = 0.25f;
constexpr float edgeOnSeconds = 0.01f;
constexpr float shortestBeat = 0.25f;
constexpr float longestBeat = 0.4f;

int RowLimit() {
    return RemoteSettings::BingoWinnerDisplayLimit(500);
}

// Hides the ribbons past `count` too, so a list that shrinks loses its extra ones.
void ShowFirst(const std::vector<Node>& ribbons, int count) {
    for (int index = 0; index < std::ssize(ribbons); ++index)
        ribbons[index].SetActive(index < count);
}

// Of a count that the reply leaves out or spoils nothing shows.
std::string CountText(const Count<int>& count) {
    const std::optional<int> number = count.Known();
    return number ? std::to_string(*number) : "";
}

} // namespace

void BingoPrizeController::Init(const BingoRoundPtr& round, const BingoTournamentPtr& ownTournament,
                                const BingoTournamentPtr& biggest) {
    const auto bingo = BingoDataManager::Instance();
    data = round;
    tournament = ownTournament ? ownTournament : biggest;
    const Sprite icon = ownTournament ? bingo->TournamentShortCodeToIcon(ownTournament->reportingShortCode)
                                      : bingo->ReportingShortCodeToIcon(round->reportingShortCode);
    roundIcon.SetSprite(icon);
    numParticipantsText.SetText(CountText(round->numParticipants));

    // This count and totalPrizes are set before the prize and the bingos left are drawn, which
    // would otherwise use the last round's figures.
    currentWinnerCount = 0;
    totalPrizes = BingoPlaces::Count(*data, tournament);
    // Of a table that cannot be read the panel shows neither the prize nor the bingos left.
    GetNode().Set("prizesKnown", totalPrizes.has_value());
    UpdateCurrentPrize({});
    ShowBingosLeft();
    bingoWinners.Clear();
    HideWinnerRibbons();
    UpdateRankings();

    for (const Image& image : introRoundIcons)
        image.SetSprite(icon);
    // Switched off first, so that an intro still active from an earlier round is activated afresh.
    introRoundObj.SetActive(false);
    introRoundObj.SetActive(RemoteSettings::ShouldDisplayCash() && !BingoTutorialOverlay::Exist());
}

void BingoPrizeController::UpdateData(const BingoProgressDataModel& record, bool isSilent) {
    numParticipantsText.SetText(CountText(record.numParticipants));
    const int winners = static_cast<int>(record.winnersList.size());
    // The exchange stores the new count and hands back the old: going from 3 winners to 5 gives 2
    // new ones. ShowBingosLeft reads the stored count, so it has to come after.
    const int newWinners = winners - std::exchange(currentWinnerCount, winners);
    ShowBingosLeft();
    // The notes count down the places left.
    if (!isSilent && totalPrizes) PlayBingoWinnerSound(*totalPrizes, *totalPrizes - winners, newWinners);
    UpdateCurrentPrize(record);
    bingoWinners.ShowWinners(bingoWinnerPrefab, record, RowLimit(), false);
    UpdateRibbons();
}

void BingoPrizeController::UpdateCurrentPrize(const BingoProgressDataModel& record) {
    const int winners = static_cast<int>(record.winnersList.size());
    // The next prize, held at the last one: with 3 prizes, 1 winner gives index 1, which is place
    // 2, and 5 winners stay at index 2. With no prizes the outer max lifts -1 to 0; with an
    // unknown total the winner count is used as it is.
    const int index = std::max(0, totalPrizes ? std::min(winners, *totalPrizes - 1) : winners);
    prizeTitle.SetText(index == 0 ? "TOP PRIZE" : "NEXT PRIZE");

    std::optional<PrizeDataModel> prize = BingoPlaces::NextPrizeFor(*data, tournament, index + 1);
    const auto* moneyball = record.MoneyballAt(index);
    const std::optional<int> ball = moneyball ? moneyball->ball.Known() : std::nullopt;
    // The moneyball counts only once its number is among the record's balls; until then, or if the
    // number cannot be read, the plain prize and background stay.
    const bool hasMoneyball = ball && std::ranges::count(record.Balls(), *ball) > 0;
    if (prize && hasMoneyball && moneyball->prize) prize->AddToPrize(*moneyball->prize);
    prizePanelBG.SetSprite(hasMoneyball ? moneyballInfoBGSprite : defaultInfoBGSprite);
    currentPrize->InitTopPrize(prize ? PrizingDisplay::Prizes{*prize} : PrizingDisplay::Prizes{}, !hasMoneyball);
}

void BingoPrizeController::ShowBingosLeft() {
    if (!totalPrizes) return remainingPrizesText.SetText("");
    // Winners can outnumber the prizes: 10 prizes and 12 winners show 0, not -2.
    const int left = std::max(*totalPrizes - currentWinnerCount, 0);
    remainingPrizesText.SetText(Format("{0} {1} LEFT", left, left == 1 ? "BINGO" : "BINGOS"));
}

void BingoPrizeController::PlayBingoWinnerSound(int total, int remaining, int newWinners) {
    for (const auto& [note, beat, isTick] : WinnerNotes(total, remaining, newWinners)) {
        // Ticks keep to the shortest beat so that they stay even. Each other note draws its own
        // length, so one at beat 2 sounds 0.5 to 0.8 seconds in.
        const float beatSeconds = isTick ? shortestBeat : Random::Range(shortestBeat, longestBeat);
        AudioManager::Instance()->PlaySound(Format("pi_bet{0}", note), false, static_cast<float>(beat) * beatSeconds);
    }
}

void BingoPrizeController::UpdateRankings() {
    bingoRankings.Clear();
    bingoRankingToggle.SetActive(tournament != nullptr);
    bingoRankingPanel.SetActive(tournament != nullptr);
    SetOpenTab(Tab::Rankings);
    if (!tournament) return;

    const auto rows =
        BingoDataManager::Instance()->GetTournamentLeaderboardFromTournamentId(tournament->tournamentId).GetRankings();
    for (int index = 0; index < std::ssize(rows) && index < RowLimit(); ++index)
        bingoRankings.Add(bingoRankingPrefab).Init(rows[index], index + 1);
}

void BingoPrizeController::SetOpenTab(Tab tab) {
    if (tab == Tab::History) return bingoHistoryToggle.SetOn(true);
    (tab == Tab::Rankings && tournament ? bingoRankingToggle : bingoWinnersToggle).SetOn(true);
}

void BingoPrizeController::UpdateRibbons() {
    if (GetNode().GetComponentInParent<BingoController>()->AreResultsShown()) return HideWinnerRibbons();
    ShowFirst(bingoWinnerRibbons, bingoWinners.Count());
    ShowFirst(bingoRankingRibbons, bingoRankings.Count());
}

void BingoPrizeController::HideWinnerRibbons() {
    ::SetActive(bingoWinnerRibbons, false);
    ::SetActive(bingoRankingRibbons, false);
}

// Turns the background edge-on, where the sprite can be swapped unseen, then turns it back, as if
// the panel had another side.
void BingoPrizeController::MoneyballAnimation() {
    Tween::Flip(this, prizePanelBG, {0, 90},
                {.time = halfFlipSeconds, .ease = Ease::Linear, .onComplete = [this] { FinishMoneyballAnimation(); }});
}

void BingoPrizeController::FinishMoneyballAnimation() {
    prizePanelBG.SetSprite(moneyballInfoBGSprite);
    Tween::Flip(this, prizePanelBG, {0, 0}, {.time = halfFlipSeconds, .delay = edgeOnSeconds, .ease = Ease::Linear});
}

/*
 * Moves the card through time: the countdown in its banner, the turn to its back, and the fade
 * there between payouts and rankings. One routine ticks each second for both the banner and the
 * swap. Hiding the card notes the time, and showing it takes the hidden span off the countdown and
 * starts the routine afresh.
 */
#include "bingo/lobby/BingoItem.h"
#include "core/Format.h"
#include "engine/Tween.h"
#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"

namespace {

constexpr float swapSeconds = 0.5f;
constexpr auto swapTween = "swap";

} // namespace

std::string BingoItem::EndsInString(TimeSpan endsIn) {
    // From a day up only whole days show, so 1 day and 23 hours reads "1 DAY". Below that, 3
    // hours, 5 minutes and 9 seconds reads "03:05:09", and without the hours "05:09".
    if (endsIn.Days() > 0) return Format("{0} {1}", endsIn.Days(), endsIn.Days() > 1 ? "DAYS" : "DAY");
    const std::string clock = fmt::format("{:02}:{:02}", endsIn.Minutes(), endsIn.Seconds());
    return endsIn.Hours() > 0 ? fmt::format("{:02}:{}", endsIn.Hours(), clock) : clock;
}

void BingoItem::OnEnable() {
    if (!countdown) return;
    // With 10 minutes left and 4 spent hidden, it goes on from 6.
    if (*countdown > TimeSpan()) countdown = *countdown - (Clock::UtcNow() - pauseTime);
    currentCountdownTimer.Stop();
    currentCountdownTimer = StartRoutine(CountdownTimer());
}

void BingoItem::OnDisable() {
    pauseTime = Clock::UtcNow();
}

void BingoItem::ShowCountdown(TimeSpan left) {
    if (left > TimeSpan())
        bannerText.SetText(Format(isPreview ? "STARTS IN {0}" : "ENDS IN {0}", EndsInString(left)));
    else
        bannerText.SetText(isPreview ? "STARTING SOON!" : "ENDING SOON!");
}

Routine BingoItem::CountdownTimer() {
    SWAP_TIMING = RemoteSettings::RotatingPayoutsInterval(SWAP_TIMING);
    // Init and OnEnable stop this routine before they change the countdown.
    while (countdown && *countdown >= TimeSpan()) {
        const TimeSpan left = *countdown;
        ShowCountdown(left);
        if (++swapTimer >= SWAP_TIMING) SwapBackPanels();
        co_await Seconds(1);
        countdown = left - TimeSpan::FromSeconds(1);
    }
}

void BingoItem::SwapBackPanels() {
    // Reset before the early return, so that a card showing its front waits a full interval again
    // and does not try at every tick.
    swapTimer = 0;
    if (!flip.IsFlipped() || rankingParent.ChildCount() == 0) return;
    showsRankings = !showsRankings;
    // A fade still running would set the same alphas as the new one.
    Tween::Stop(GetNode(), swapTween);
    Tween::Value(this, 0, 1, {.time = swapSeconds, .ease = Ease::Linear, .name = swapTween},
                 [this](float value) { UpdatePayoutsFade(value); });
}

void BingoItem::UpdatePayoutsFade(float value) {
    // `showsRankings` has already changed when a fade starts, so the value is the share of the
    // incoming panel: at 0.25 on the way to the rankings, they have 0.25 and the payouts 0.75.
    payoutsGroup.SetAlpha(showsRankings ? 1 - value : value);
    rankingsGroup.SetAlpha(showsRankings ? value : 1 - value);
}

void BingoItem::OnInfo() {
    if (!RemoteSettings::ShouldDisplayCash() || !RemoteSettings::ShouldDisplayInstantWin()) return;
    flip.Start();
    // Asked after `Start`, as `ShowRankings` fills its rows only for a card heading for its back.
    if (flip.IsHeadingForBack()) ShowRankings();
}

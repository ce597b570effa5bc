// What changes on a card by itself: the countdown, the growing pool and the pages of the back.
#include "core/Format.h"
#include "engine/Tween.h"
#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "tournaments/TournamentDataManager.h"
#include "tournaments/TournamentRules.h"
#include "tournaments/cards/TournamentItem.h"

namespace {

constexpr float payoutsFadeSeconds = 0.5f;
constexpr auto payoutsFade = "payoutsFade";
constexpr float bannerFadeSeconds = 0.25f;

} // namespace

// Saves the moment of hiding, from which OnEnable works out how long the card was away. The
// countdown stops here, so `countdown` itself stays frozen until then.
void TournamentItem::OnDisable() {
    pauseTime = Clock::UtcNow();
    currentCountdownTimer.Stop();
}

void TournamentItem::OnEnable() {
    if (!data) return;
    // The hidden time comes off in one step: 90 seconds left and 30 hidden resume at 60. If more
    // time passed than was left, the result is negative and CountdownTimer goes straight to its
    // ending.
    countdown = countdown - (Clock::UtcNow() - pauseTime);
    StartRoutines();
}

void TournamentItem::StartRoutines() {
    // Both loops stop before new ones start, since two countdowns at once would each take a second
    // off the same `countdown`.
    currentProgressive.Stop();
    currentCountdownTimer.Stop();
    if (poolGrows) currentProgressive = StartRoutine(ProgressiveCashIncreaseRoutine());
    // A card that goes live on the first tick has by then started a newer countdown, which is the one to keep.
    if (const RoutineHandle started = StartRoutine(CountdownTimer())) currentCountdownTimer = started;
}

Routine TournamentItem::ProgressiveCashIncreaseRoutine() {
    // The text is set before `hasEnded` is tested, so the pool is written at least once.
    do {
        instantCashText.SetText(TournamentDataManager::Instance()->GetProgressivePrizePoolString(*data));
        co_await EndOfFrame();
    } while (!hasEnded);
}

Routine TournamentItem::CountdownTimer() {
    SWAP_TIMING = RemoteSettings::RotatingPayoutsInterval(SWAP_TIMING);
    // Zero still gets a pass: from 2 seconds the loop runs at 2, 1 and 0, and leaves at -1.
    while (countdown >= TimeSpan()) {
        // While the banner fades, it keeps the text that is leaving.
        if (!Tween::IsRunning(bannerText)) ShowBanner();
        // More than a day before the start, the banner is written once in days and the ticking
        // ends, so the back does not rotate either.
        if (isPreview && countdown.TotalDays() > 1) co_return;
        if (++swapTimer >= SWAP_TIMING) {
            swapTimer = 0;
            if (frontGroup.ActiveSelf() && !isPreview) SwapBanner();
            if (backGroup.ActiveSelf()) RotatePayouts();
        }
        co_await Seconds(1);
        countdown = countdown - TimeSpan::FromSeconds(1);
    }
    // A preview that runs out is set up again from the same data, while a running tournament is
    // shown as ended.
    if (isPreview)
        Init(data, false);
    else
        ShowEnded();
}

std::string TournamentItem::EndsInString() const {
    // One day and five hours reads "1 DAY"; exactly 24 hours already goes to the clock text.
    if (countdown.TotalDays() > 1) return Format("{0} {1}", countdown.Days(), countdown.Days() > 1 ? "DAYS" : "DAY");
    return countdown <= TimeSpan() ? "N/A" : TournamentRules::ClockText(countdown);
}

void TournamentItem::ShowBanner() {
    if (hasEnded) return bannerText.SetText("ENDED");
    if (isPreview) return bannerText.SetText(Format("STARTS IN {0}", EndsInString()));
    if (bannerState == BannerState::countdown || !HasRank(*data))
        return bannerText.SetText(Format("ENDS IN {0}", EndsInString()));

    // A share that cannot be read gives way to the place, which the banner shows only when it can be read.
    const int percent = data->playersRankPercent.Number().value_or(0);
    const std::string rank =
        percent >= 1 ? Format("\nTOP {0}%", percent) : SpriteStorage::GetRankString(*data->playersRank.Number()).text;
    bannerText.SetText(Format("CURRENT RANK: {0}", rank));
}

void TournamentItem::ShowEnded() {
    hasEnded = true;
    if (!tierStateGroup.ActiveSelf()) joinText.SetText("ENDED");
    ShowBanner();
    SetDisabledImagesAndTexts(true);
}

void TournamentItem::SwapBanner() {
    // Countdown is also the fallback when the rank can no longer be read.
    const BannerState next =
        bannerState == BannerState::countdown && HasRank(*data) ? BannerState::rank : BannerState::countdown;
    // `std::exchange` stores the new state and hands back the old one. If they are equal, as on a
    // card without a rank, nothing fades.
    if (std::exchange(bannerState, next) == next) return;
    Tween::Stop(bannerText);
    const auto fadeIn = [this] {
        ShowBanner();
        Tween::Fade(this, bannerText, 1, {.time = bannerFadeSeconds, .delay = 0.01f, .ease = Ease::Linear});
    };
    Tween::Fade(this, bannerText, 0, {.time = bannerFadeSeconds, .ease = Ease::Linear, .onComplete = fadeIn});
}

void TournamentItem::RotatePayouts() {
    // The order is tier 1, tier 2, rankings, then tier 1 again, passing over pages without
    // content. With neither tier 2 nor rankings it stays on tier 1.
    if (payoutState == PayoutState::tier1 && !data->tier2Prize.empty())
        payoutState = PayoutState::tier2;
    else if (payoutState != PayoutState::rankings && hasRankings)
        payoutState = PayoutState::rankings;
    else
        payoutState = PayoutState::tier1;

    Tween::Stop(GetNode(), payoutsFade);
    Tween::Value(this, 0, 1, {.time = payoutsFadeSeconds, .ease = Ease::Linear, .name = payoutsFade},
                 [this](float value) { UpdatePayoutsFade(value); });
}

void TournamentItem::UpdatePayoutsFade(float value) {
    const auto fade = [&](const Node& page, PayoutState state) {
        // The chosen page can only brighten and the others only dim, so a fade that interrupts
        // another does not jump. At 0.25 a page coming from 0 is at 0.25, one leaving from 1 is at
        // 0.75, and one already at 0 stays there.
        page.SetAlpha(state == payoutState ? std::max(page.Alpha(), value) : std::min(page.Alpha(), 1 - value));
    };
    fade(tier1PayoutsGroup, PayoutState::tier1);
    fade(tier2PayoutsGroup, PayoutState::tier2);
    fade(rankingsGroup, PayoutState::rankings);
}

/*
 * Shows queued reward banners one after another. ShowToast adds to the queue and starts the
 * routine that empties it, unless one is already running. Each banner fades in, runs its callback,
 * waits, and fades out before the next is taken. HideToast cuts this short and starts the routine
 * again on what is left.
 */
#include "lobby/topbar/rewards/ToastNotification.h"

#include "bingo/round/BingoHUD.h"
#include "core/Format.h"
#include "engine/world/Time.h"
#include "shell/support/Profile.h"
#include "tutorials/Tutorials.h"

void ToastNotification::ShowToast(ToastNotificationInfo info) {
    toastQueue.push(std::move(info));
    if (!currentToastRoutine) currentToastRoutine = StartRoutine(ShowQueuedToasts());
}

void ToastNotification::HideToast() {
    currentToastRoutine.Stop();
    // The stopped routine no longer fades the banner out, so it is cleared here. A banner stopped
    // while fading in does not get its callback.
    toastGroup.SetAlpha(0);
    currentToastRoutine = StartRoutine(ShowQueuedToasts());
}

Routine ToastNotification::ShowQueuedToasts() {
    while (!toastQueue.empty()) {
        ToastNotificationInfo next = std::move(toastQueue.front());
        // Taken off the queue before it is shown, so that HideToast goes on to the next one
        // instead of repeating this one.
        toastQueue.pop();
        co_await ShowToastRoutine(std::move(next));
    }
}

Routine ToastNotification::ShowToastRoutine(ToastNotificationInfo info) {
    icon.SetSprite(info.icon);
    title.SetText(info.title);
    message.SetText(info.message);
    multiplier.SetText(MultiplierText(info.currency, info.multiplier));
    // The mode is read when the banner gets its turn, as the player may have changed screens since
    // it was queued.
    const GameMode mode = Profile::GetGameMode();
    GetNode().Set("overSlots", mode == GameMode::Slots || mode == GameMode::TournamentSlots);
    GetNode().Set("heldByHost", Tutorials::IsHoldingToast());
    const Weak<BingoHUD> round = mode == GameMode::Bingo ? BingoHUD::Exist() : Weak<BingoHUD>();
    // Outside a bingo round the place is set to an empty node, which clears one left by an earlier
    // banner.
    GetNode().Set("place", round ? round->toastPlace : Node());

    co_await Fade(0, 1);
    Call(info.onToastShown);
    // A tutorial can keep the banner up for as long as it needs. The closing delay starts only
    // after it lets go.
    co_await Until([] { return !Tutorials::IsHoldingToast(); });
    co_await Seconds(CLOSE_DELAY);
    co_await Fade(1, 0);
}

Routine ToastNotification::Fade(float from, float to) {
    for (float elapsed = 0; elapsed <= FADE_TIME;) {
        elapsed += Time::Delta();
        toastGroup.SetAlpha(Lerp(from, to, elapsed / FADE_TIME));
        co_await EndOfFrame();
    }
}

std::string ToastNotification::MultiplierText(std::string_view currency, int multiplier) {
    // With a multiplier of 3, "cur2" gives "x3", "cur1" gives "$3" and "cur10_VIP" gives "3 Days".
    // Other currencies, such as "cur3", give nothing.
    if (multiplier < 1) return {};
    if (currency == "cur2" || currency == "cur4" || currency == "XP") return Format("x{0}", multiplier);
    if (currency == "cur1") return Format("${0}", multiplier);
    if (currency == "cur10_VIP") return Format("{0} Day{1}", multiplier, multiplier > 1 ? "s" : "");
    return {};
}

/*
 * Fills a broadcast's card and keeps its countdown current. Init stores the data, sets the texts,
 * asks for the background and starts a routine that repeats ShowProgress each second until the
 * show has ended. ShowProgress works out the phase from the clock and the two epochs alone, so the
 * card moves on without any outside signal. OnWatch goes by the phase that the latest pass left
 * behind.
 */
#include "social/broadcasts/BroadcastItem.h"

#include "core/Format.h"
#include "engine/world/Clock.h"
#include "services/settings/RemoteSettings.h"
#include "social/broadcasts/BroadcastOverlay.h"

std::string BroadcastItem::EndsInString(TimeSpan countdown) {
    // Whole days are shown only above one day: 53 hours give "2 DAYS" and 27 hours "1 DAY", while
    // exactly 24 hours fall through to "24:00:00". That is why the hours below are the total and
    // not the remainder after days.
    if (countdown.TotalDays() > 1) return Format("{0} {1}", countdown.Days(), countdown.Days() > 1 ? "DAYS" : "DAY");
    if (countdown <= TimeSpan()) return "N/A";
    return Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(countdown.TotalHours()), countdown.Minutes(),
                  countdown.Seconds());
}

std::string BroadcastItem::StartTimeText(DateTime utc) {
    const DateTime start = Clock::ToZone(utc, Clock::easternZone);
    // Minutes are left out on the hour, so a start at 8:00 shows "8" where one at 8:30 shows
    // "8:30".
    return Format("{0}\n<size=30>{1}{2}ET</size>", Text::ToUpper(start.ToString("MMM d")),
                  start.ToString(start.Minute() == 0 ? "%h" : "h:mm"), Text::ToLower(start.ToString("t ")));
}

void BroadcastItem::Init(const BroadcastsDataModel& broadcast) {
    // Stored before the background is requested, since the picture's handler compares its path
    // with this data.
    data = broadcast;
    startsInEnabled = RemoteSettings::BroadcastsStartsInEnabled(startsInEnabled);
    endsInEnabled = RemoteSettings::BroadcastsEndsInEnabled(endsInEnabled);
    titleText.SetText(data->bannerText);
    timeText.SetText(StartTimeText(DateTime::FromUnixMilliseconds(data->startEpoch)));
    FetchBackground(data->backgroundImage);
    ShowProgress();
    RestartCountdown();
}

void BroadcastItem::FetchBackground(std::string path) {
    if (path.empty()) return;
    const auto show = [this, path](const Sprite& picture) {
        // Init may have run again for another broadcast while the picture was loading; the path
        // check drops one that belongs to the earlier show.
        if (picture && data && data->backgroundImage == path) frontBackground.SetSprite(picture);
    };
    BroadcastDataManager::Instance()->GetBackgroundTexture(path, Guard(show));
}

void BroadcastItem::RestartCountdown() {
    currentCountdownTimer.Stop();
    // Both Init and OnEnable come here. An inactive card starts no timer and picks it up when
    // enabled; a card enabled before Init has nothing to count yet.
    if (data && IsActive()) currentCountdownTimer = StartRoutine(CountdownTimer());
}

Routine BroadcastItem::CountdownTimer() {
    while (ShowProgress())
        co_await Seconds(1);
}

bool BroadcastItem::ShowProgress() {
    if (!data) return false;
    const DateTime now = Clock::UtcNow();
    isPreview = now.ToUnixMilliseconds() < data->startEpoch;
    // Once set, this stays set, even after the show has ended.
    isActiveish = isActiveish || !isPreview;
    const TimeSpan countdown = DateTime::FromUnixMilliseconds(isPreview ? data->startEpoch : data->endEpoch) - now;
    // A preview counts down to a start that is still ahead, so only the countdown to the end can
    // drop below zero.
    const bool hasEnded = countdown < TimeSpan();

    bannerGroup.SetActive(isPreview ? startsInEnabled : endsInEnabled);
    bannerText.SetText(hasEnded ? "ENDED"
                                : Format(isPreview ? "STARTS IN {0}" : "ENDS IN {0}", EndsInString(countdown)));
    watchText.SetText(hasEnded ? "ENDED" : isPreview ? "COMING SOON" : "WATCH NOW");
    SetDisabledImagesAndTexts(isPreview || hasEnded);
    return !hasEnded;
}

void BroadcastItem::OnWatch() {
    if (data && !isPreview) BroadcastOverlay::Instance()->Open(*data);
}

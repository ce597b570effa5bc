/*
 * Drives a lobby card from its record: Init stores the record, fetches the picture if none is
 * there, and activates the item only if IsReady holds. While the item is active, a routine
 * rewrites the remaining time about once a second, and it calls OnReadinessChanged when the time
 * is up, as the picture's arrival does too. A tap hands the record's action to DeepLinkManager.
 * These steps share the optional record in data, which may be replaced while a picture is still on
 * its way.
 */
#include "lobby/news/ContentItem.h"

#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/news/InAppContentDataManager.h"
#include "services/links/DeepLinkManager.h"

void ContentItem::OnCreate() {
    Button(GetNode()).OnClick(Guard(&ContentItem::OnClick));
}

void ContentItem::Init(std::optional<FeaturedDataModel> record) {
    // Has to run before data is replaced, since it compares the two paths; an unchanged path keeps
    // its picture and spares a fetch.
    if (!record || !data || record->imagePath != data->imagePath) backgroundImage.SetSprite({});
    data = std::move(record);
    countdownGroup.SetActive(data && data->endEpoch && ShowsCountdown());
    SetActive(IsReady());
    // Comes after SetActive, because the countdown starts only on an active item.
    RestartCountdown();
    if (data && !data->imagePath.empty() && AwaitsPicture()) FetchPicture(data->imagePath);
}

void ContentItem::FetchPicture(std::string path) {
    InAppContentDataManager::Instance()->GetBackgroundTexture(path, Guard([this, path](const Sprite& texture) {
                                                                  // By now this item may show another record, whose
                                                                  // action must not wear this picture.
                                                                  if (!texture || !data || data->imagePath != path)
                                                                      return;
                                                                  backgroundImage.SetSprite(texture);
                                                                  OnReadinessChanged();
                                                              }));
}

void ContentItem::OnClick() {
    if (!data) return;
    // The action may replace the record or destroy this item.
    const FeaturedDataModel record = *data;
    if (record.action.empty())
        DeepLinkManager::Instance()->ProcessAction("openinappmessage", record.featuredProductId, "", false);
    else
        DeepLinkManager::Instance()->ProcessAction(record.action, record.arg1, record.arg2, record.returnToHome);
}

std::optional<TimeSpan> ContentItem::TimeLeft() const {
    if (!data || !data->endEpoch) return std::nullopt;
    return DateTime::FromUnixMilliseconds(*data->endEpoch) - Clock::UtcNow();
}

void ContentItem::RestartCountdown() {
    currentCountdownTimer.Stop();
    if (data && data->endEpoch && IsActive()) currentCountdownTimer = StartRoutine(CountdownTimer());
}

Routine ContentItem::CountdownTimer() {
    // The time left is read from the clock on each pass, so late wake-ups do not add up.
    for (std::optional<TimeSpan> left = TimeLeft(); left; left = TimeLeft()) {
        countdownText.SetText(EndsInString(*left));
        co_await Seconds(1);
        if (HasEnded()) {
            OnReadinessChanged();
            co_return;
        }
    }
}

std::string ContentItem::EndsInString(TimeSpan span) {
    if (span <= TimeSpan()) return "ENDED";
    // The two largest units are shown: 90,000 seconds give "1D, 1H" and 3,700 seconds give "1H,
    // 1M".
    if (span.TotalDays() >= 1) return Format("{0}D, {1}H", span.Days(), span.Hours());
    if (span.TotalHours() >= 1) return Format("{0}H, {1}M", span.Hours(), span.Minutes());
    if (span.TotalMinutes() >= 1) return Format("{0}M, {1}S", span.Minutes(), span.Seconds());
    return Format("{0}S", span.Seconds());
}

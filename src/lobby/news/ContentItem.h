#pragma once

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Widgets.h"
#include "lobby/news/FeaturedDataModel.h"

/// Shows one content record from when its picture has arrived until its time is up, and runs its action on a tap.
class ContentItem : public Component {
public:
    void Init(std::optional<FeaturedDataModel> record);
    void OnClick();

    bool IsReady() const { return data && backgroundImage.GetSprite() && !HasEnded(); }
    bool AwaitsPicture() const { return data && !backgroundImage.GetSprite(); }

    static std::string EndsInString(TimeSpan span);

    std::optional<FeaturedDataModel> data;

protected:
    void OnCreate() override;
    void OnEnable() override { RestartCountdown(); }

    virtual bool ShowsCountdown() const { return true; }
    /// The picture has arrived, or the time is up.
    virtual void OnReadinessChanged() { SetActive(IsReady()); }

private:
    void FetchPicture(std::string path);
    /// None for a record without an end.
    std::optional<TimeSpan> TimeLeft() const;
    bool HasEnded() const {
        const std::optional<TimeSpan> left = TimeLeft();
        return left && *left < TimeSpan();
    }
    void RestartCountdown();
    Routine CountdownTimer();

    Image backgroundImage{this, "backgroundImage"};
    Node countdownGroup{this, "countdownGroup"};
    Label countdownText{this, "countdownText"};
    RoutineHandle currentCountdownTimer;
};

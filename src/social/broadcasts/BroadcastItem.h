#pragma once

#include "core/DateTime.h"
#include "engine/Widgets.h"
#include "social/broadcasts/BroadcastsDataModel.h"

/// A broadcast's card in What's Hot: coming soon, then live, then ended.
class BroadcastItem : public Component {
public:
    static std::string EndsInString(TimeSpan countdown);
    /// In US Eastern time, on two lines.
    static std::string StartTimeText(DateTime utc);

    void Init(const BroadcastsDataModel& broadcast);
    void OnWatch();

    /// It has been found live, which moves it up the list.
    bool isActiveish = false;

private:
    void OnCreate() override { Button(GetNode()).OnClick(Guard(&BroadcastItem::OnWatch)); }
    void OnEnable() override { RestartCountdown(); }
    void FetchBackground(std::string path);
    void RestartCountdown();
    Routine CountdownTimer();
    /// False once it has ended.
    bool ShowProgress();
    void SetDisabledImagesAndTexts(bool disabled) { GetNode().Set("dimmed", disabled); }

    Label watchText{this, "watchText"};
    Image frontBackground{this, "frontBackground"};
    Label titleText{this, "titleText"};
    Node bannerGroup{this, "bannerGroup"};
    Label bannerText{this, "bannerText"};
    Label timeText{this, "timeText"};

    std::optional<BroadcastsDataModel> data;
    RoutineHandle currentCountdownTimer;
    bool isPreview = false;
    bool startsInEnabled = true;
    bool endsInEnabled = false;
};

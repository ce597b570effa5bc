#pragma once

#include "core/TimeSpan.h"
#include "engine/Component.h"
#include "engine/widgets/Label.h"

/// The time that a booster or the VIP membership has left. It is hidden once there is none.
class HeaderCountdown : public Component {
public:
    /// `onEnded` runs when the time runs out while it is shown.
    void Start(TimeSpan timeLeft, Action onEnded = {});

private:
    void Tick();

    Label timeText{this, "timeText"};
    TimeSpan m_timeLeft;
    Action m_onEnded;
};

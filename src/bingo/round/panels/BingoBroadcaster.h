#pragma once

#include "engine/Component.h"
#include "engine/Widgets.h"

/// An announcer: a timed banner, or a countdown that ends in "Start!".
class BingoBroadcaster : public Component {
public:
    /// Cuts off whatever is being announced.
    void Broadcast(const std::string& title, const std::string& message, float showTime);
    void BroadcastCountdown(const std::string& title, int countdown, Action onEnd);
    /// A countdown that this cuts off never runs its action.
    void HideAll();
    void ResetAll();

private:
    Routine ShowBanner(float showTime);
    Routine CountDown();

    Node m_broadcast{this, "m_broadcast"};
    Node m_countdownParent{this, "m_countdownParent"};
    Label m_countdownTitle{this, "m_countdownTitle"};
    Node m_countdownMessageParent{this, "m_countdownMessageParent"};
    Label m_countdownText{this, "m_countdownText"};
    Node m_titleMessageParent{this, "m_titleMessageParent"};
    Label m_broadTitle{this, "m_broadTitle"};
    Label m_broadMessage{this, "m_broadMessage"};
    Node m_titleParent{this, "m_titleParent"};
    Label m_broadTitleOnly{this, "m_broadTitleOnly"};
    int m_countdown = 0;
    Action m_OnEndCountdown;
};
